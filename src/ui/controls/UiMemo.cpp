/*
 * Builds a captioned multi-line editor from a caption text and an inner plain-text edit, and lays
 * both out again whenever the caption, its position or the control's size changes. Edits raise
 * OnChange except while the control is loading. The text goes to the settings link each time the
 * inner editor loses focus and comes back through LoadIni, with line breaks escaped so the stored
 * value stays on one line.
 */
#include "ui/controls/UiMemo.h"

#include "ui/kit/StyleBook.h"
#include "ui/kit/Text.h"

#include <QEvent>
#include <QPlainTextEdit>

TuiMemo::TuiMemo(QWidget* parent) : TControl(parent) {
    FCaption = MakeFieldCaption(this);
    FMemo = new QPlainTextEdit(this);
    MarkInternal(FMemo);
    ApplyStyleLookup(FMemo, "editStyleRound");
    // The filter lets eventFilter catch the editor's focus-out, which is the moment the text is
    // saved.
    FMemo->installEventFilter(this);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange && !IsLoading()) OnChange(this);
    });
    resize(260, 120);
    ArrangeCaptioned(FCaption, FMemo, size(), FCaptionPos);
}

QString TuiMemo::Caption() const { return FCaption->Text(); }

void TuiMemo::SetCaption(const QString& c) {
    FCaption->SetText(c);
    ArrangeCaptioned(FCaption, FMemo, size(), FCaptionPos);
}

void TuiMemo::SetCaptionPosition(TLabPosition p) {
    FCaptionPos = p;
    ArrangeCaptioned(FCaption, FMemo, size(), FCaptionPos);
}

QString TuiMemo::Text() const { return FMemo->toPlainText(); }
void TuiMemo::SetText(const QString& t) { FMemo->setPlainText(t); }

QWidget* TuiMemo::FocusTarget() { return FMemo; }

void TuiMemo::LoadIni() {
    // Stored on one line: line breaks travel as "\n".
    if (const auto v = Ini().Load()) SetText(QString(*v).replace(QLatin1String("\\n"), QLatin1String("\n")));
}

void TuiMemo::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    ArrangeCaptioned(FCaption, FMemo, size(), FCaptionPos);
}

bool TuiMemo::eventFilter(QObject* watched, QEvent* e) {
    if (watched == FMemo && e->type() == QEvent::FocusOut)
        Ini().Save(Text().replace(QLatin1String("\n"), QLatin1String("\\n")));
    return TControl::eventFilter(watched, e);
}
