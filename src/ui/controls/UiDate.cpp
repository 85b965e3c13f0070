/*
 * Implements TuiDate around a QDateEdit with a calendar popup, placed with its caption by
 * ArrangeCaptioned on every caption, position or size change. A change of date saves it as
 * dd/MM/yyyy text and fires OnChangeDate, except while LoadIni or form loading is setting it.
 */
#include "ui/controls/UiDate.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/Text.h"

#include <QDateEdit>

namespace {
constexpr auto DateFormat = "dd/MM/yyyy";
}

// Tries dd/MM/yyyy first, then ISO on the first 10 characters, so ISO date-time text still gives
// its date part.
QDate ParseKitDate(const QString& text) {
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QLatin1String(DateFormat));
    if (!d.isValid()) d = QDate::fromString(t.left(10), Qt::ISODate);
    return d;
}

TuiDate::TuiDate(QWidget* parent) : TControl(parent) {
    FCaption = MakeFieldCaption(this);
    FEdit = new QDateEdit(QDate::currentDate(), this);
    MarkInternal(FEdit);
    FEdit->setDisplayFormat(QLatin1String(DateFormat));
    FEdit->setCalendarPopup(true);
    ApplyStyleLookup(FEdit, "editStyleRound");
    connect(FEdit, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (FLoading || IsLoading()) return;
        Ini().Save(d.toString(QLatin1String(DateFormat)));
        if (OnChangeDate) OnChangeDate(this);
    });
    resize(160, 60);
    ArrangeCaptioned(FCaption, FEdit, size(), FCaptionPos);
}

QString TuiDate::Caption() const { return FCaption->Text(); }

void TuiDate::SetCaption(const QString& c) {
    FCaption->SetText(c);
    ArrangeCaptioned(FCaption, FEdit, size(), FCaptionPos);
}

void TuiDate::SetCaptionPosition(TLabPosition p) {
    FCaptionPos = p;
    ArrangeCaptioned(FCaption, FEdit, size(), FCaptionPos);
}

QDate TuiDate::Date() const { return FEdit->date(); }
void TuiDate::SetDate(const QDate& d) { FEdit->setDate(d); }

// Text that does not parse leaves the date as it was, and the call still reports success.
bool TuiDate::SetValueText(const QString& text) {
    const QDate d = ParseKitDate(text);
    if (d.isValid()) SetDate(d);
    return true;
}

QWidget* TuiDate::FocusTarget() { return FEdit; }

// Stored text that parses as neither format is ignored, leaving the current date.
void TuiDate::LoadIni() {
    const auto v = Ini().Load();
    if (!v) return;
    const QDate d = ParseKitDate(*v);
    if (!d.isValid()) return;
    FLoading = true;
    SetDate(d);
    FLoading = false;
}

void TuiDate::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    ArrangeCaptioned(FCaption, FEdit, size(), FCaptionPos);
}
