/*
 * Implements TuiEdit, an edit field that keeps the typed text in FText and shows it in an inner
 * QLineEdit. Only user edits (textEdited) write FText, so the formatted display that ShowValue
 * puts into the line edit never becomes the stored value. DisplayText formats the text by data
 * type while the field has no focus, and the focus events caught in eventFilter switch between raw
 * and formatted text. The typed getters and setters parse and write numbers with Italian
 * separators, falling back to a plain point when reading. When editing finishes, the value is
 * pushed into the tip list and saved to the settings key.
 */
#include "ui/controls/UiEdit.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/Text.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStringListModel>
#include <QTime>
#include <cmath>

namespace {

// Numbers are typed the Italian way or with a plain point.
bool ParseNumber(const QString& text, double& out) {
    // The Italian reading (comma decimals) is tried first and the C locale (point decimals)
    // second; if both fail, out is 0 and false is returned, so callers that ignore the result get
    // 0.
    bool ok = false;
    const QString t = text.trimmed();
    out = QLocale(QLocale::Italian).toDouble(t, &ok);
    if (!ok) out = QLocale::c().toDouble(t, &ok);
    if (!ok) out = 0;
    return ok;
}

// "0.########": up to `decimals` decimals, trailing zeros dropped.
QString Trimmed(double v, int decimals, bool grouped) {
    // Italian formatting gives a comma decimal point and, unless grouped is false, point group
    // separators.
    QLocale loc(QLocale::Italian);
    if (!grouped) loc.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = loc.toString(v, 'f', decimals);
    // The check keeps whole numbers intact: with 0 decimals "100" has no decimal point, so its
    // zeros are not chopped. With 8 decimals, 2.5 gives "2,50000000" and becomes "2,5", and 3
    // gives "3,00000000" and becomes "3".
    if (s.contains(loc.decimalPoint())) {
        while (s.endsWith('0')) s.chop(1);
        if (s.endsWith(loc.decimalPoint())) s.chop(1);
    }
    return s;
}

} // namespace

TuiEdit::TuiEdit(QWidget* parent) : TControl(parent) {
    FCaption = MakeFieldCaption(this);
    FEdit = new QLineEdit(this);
    MarkInternal(FEdit);
    ApplyStyleLookup(FEdit, "editStyleRound");
    // The filter sends the line edit's focus events to eventFilter, which switches between raw and
    // formatted text.
    FEdit->installEventFilter(this);
    // textEdited fires only for user input, not for setText, so ShowValue's formatted text never
    // flows back into FText.
    connect(FEdit, &QLineEdit::textEdited, this, [this](const QString& t) {
        FText = t;
        if (OnEditTextUpdate) OnEditTextUpdate(this);
    });
    // The value is remembered as a tip before it is saved, each time editing finishes.
    connect(FEdit, &QLineEdit::editingFinished, this, [this] {
        UpdateTips();
        SaveIni();
    });
    resize(220, 60);
    Arrange();
}

QString TuiEdit::Caption() const { return FCaption->Text(); }

void TuiEdit::SetCaption(const QString& c) {
    FCaption->SetText(c);
    // The caption text changes the space the caption takes, so the field is laid out again.
    Arrange();
}

QString TuiEdit::TextPrompt() const { return FEdit->placeholderText(); }
void TuiEdit::SetTextPrompt(const QString& t) { FEdit->setPlaceholderText(t); }

QWidget* TuiEdit::FocusTarget() { return FEdit; }

void TuiEdit::Arrange() { ArrangeCaptioned(FCaption, FEdit, size(), FCaptionPos); }

void TuiEdit::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    Arrange();
}

void TuiEdit::SetDataType(TEditDataType t) {
    FDataType = t;
    // Redisplays so the current text is shown with the new type's formatting.
    ShowValue();
}

void TuiEdit::SetText(const QString& t) {
    FText = t;
    ShowValue();
    // Loading from a form skips the notification; ShowValue never raises it itself because setText
    // does not emit textEdited.
    if (OnEditTextUpdate && !IsLoading()) OnEditTextUpdate(this);
}

QString TuiEdit::DisplayText(const QString& entered, TEditDataType type, int decimals) {
    double v = 0;
    switch (type) {
    // toLongLong accepts no separators: " 42 " gives "42", while "4,5" or "abc" give "0".
    case edtInteger: {
        bool ok = false;
        const qint64 i = entered.trimmed().toLongLong(&ok);
        return QString::number(ok ? i : 0);
    }
    case edtFloat:
        ParseNumber(entered, v);
        return Trimmed(v, 8, true);
    // A negative decimals value means 2 decimals, and group separators are kept: "1234,5" shows as
    // "1.234,50".
    case edtCurrency:
        ParseNumber(entered, v);
        return QLocale(QLocale::Italian).toString(v, 'f', decimals < 0 ? 2 : decimals);
    // A point may be typed in place of the colon: "9.5" becomes "9:5", which matches "H:m" and
    // shows "09:05". A bare "14" matches "H" and shows "14:00". Text matching neither format is
    // shown unchanged.
    case edtTime: {
        const QString t = QString(entered).replace('.', ':').trimmed();
        QTime time = QTime::fromString(t, "H:m");
        if (!time.isValid()) time = QTime::fromString(t, "H");
        return time.isValid() ? time.toString("hh:mm") : entered;
    }
    // Up to 5 decimals without grouping, plus a suffix: "12,50" shows as "12,5 %".
    case edtPercentage:
        ParseNumber(entered, v);
        return Trimmed(v, 5, false) + QStringLiteral(" %");
    // edtString and edtDate are shown as typed.
    default:
        return entered;
    }
}

void TuiEdit::ShowValue() {
    FShowing = true;
    // Without focus a typed field shows its value at the right; a date keeps its text as entered.
    const bool formatted = FDataType != edtString && !FEdit->hasFocus();
    // Empty text is never formatted, so a float or percentage field does not show "0" and the
    // placeholder stays visible.
    FEdit->setText(formatted && !FText.isEmpty() ? DisplayText(FText, FDataType, FDecimal) : FText);
    FEdit->setAlignment(formatted ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    FShowing = false;
}

bool TuiEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == FEdit) {
        // On focus-in the raw text is shown, left-aligned, for editing; on focus-out it is
        // formatted again.
        if (e->type() == QEvent::FocusIn) {
            FInEnter = true;
            ShowValue();
        } else if (e->type() == QEvent::FocusOut) {
            FInEnter = false;
            ShowValue();
        }
    }
    // The events are only observed, never consumed; the base class decides the result.
    return TControl::eventFilter(watched, e);
}

qint64 TuiEdit::ValueI() const {
    double v = 0;
    // The text is parsed as a double and truncated toward zero: "3,9" gives 3 and "-3,9" gives -3.
    // Unparsable text gives 0.
    ParseNumber(FText, v);
    return qint64(std::trunc(v));
}

void TuiEdit::SetValueI(qint64 v) { SetText(QString::number(v)); }

double TuiEdit::ValueF() const {
    double v = 0;
    ParseNumber(FText, v);
    // Clamping happens only on read and only when a real range is set (max greater than min). The
    // defaults of 0 and 0 turn it off. With a range of 0 to 10, "12" reads as 10 while FText keeps
    // "12".
    if (FMax > FMin) v = qBound(FMin, v, FMax);
    return v;
}

// No group separators are written, and trailing zeros are dropped: 0.1 becomes "0,1".
void TuiEdit::SetValueF(double v) { SetText(Trimmed(v, 8, false)); }

void TuiEdit::SetValueC(double v) {
    QLocale loc(QLocale::Italian);
    loc.setNumberOptions(QLocale::OmitGroupSeparator);
    // A negative FDecimal means 2 decimals, so 2.5 is stored as "2,50".
    SetText(loc.toString(v, 'f', FDecimal < 0 ? 2 : FDecimal));
}

QDateTime TuiEdit::ValueD() const {
    // Date and time is tried first, then a date alone at midnight. If neither parses, the result
    // is invalid.
    QDateTime d = QDateTime::fromString(FText.trimmed(), "dd/MM/yyyy HH:mm");
    if (!d.isValid()) d = QDateTime(QDate::fromString(FText.trimmed(), "dd/MM/yyyy"), QTime(0, 0));
    return d;
}

void TuiEdit::SetValueD(const QDateTime& v) {
    // A midnight time is written as a date only, which is the second format ValueD accepts, so the
    // value reads back the same.
    SetText(v.time() == QTime(0, 0) ? v.toString("dd/MM/yyyy") : v.toString("dd/MM/yyyy HH:mm"));
}

void TuiEdit::SetTips(const QStringList& tips) {
    FTips = tips;
    // The completer is created once and attached to the line edit. It matches tips
    // case-insensitively anywhere in the text.
    if (!FCompleter) {
        FCompleter = new QCompleter(this);
        FCompleter->setCaseSensitivity(Qt::CaseInsensitive);
        FCompleter->setFilterMode(Qt::MatchContains);
        FEdit->setCompleter(FCompleter);
    }
    // Each call installs a new model, owned by the completer, that holds the given list.
    FCompleter->setModel(new QStringListModel(tips, FCompleter));
}

void TuiEdit::UpdateTips() {
    // A count of 0 or less turns automatic tips off, and blank text is never remembered.
    if (FAutoTips <= 0 || isEmpty()) return;
    QStringList tips = FTips;
    // The tip list works most-recent-first without duplicates. With tips [a,b,c], a count of 3 and
    // the text "b", the result is [b,a,c]. With the text "d" it is [d,a,b].
    tips.removeAll(FText);
    tips.prepend(FText);
    while (tips.size() > FAutoTips) tips.removeLast();
    SetTips(tips);
}

void TuiEdit::LoadIni() {
    // The value is applied only when the load returns one, so a missing key leaves the current
    // text.
    if (const auto v = TIniLink{IniAll, IniSection, FIniItem}.Load()) SetText(*v);
}

// This runs on every editingFinished, with the raw entered text rather than the displayed one.
void TuiEdit::SaveIni() { TIniLink{IniAll, IniSection, FIniItem}.Save(FText); }
