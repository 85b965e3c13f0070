/*
 * Keeps named looks, which are functions that restyle a widget, in one hash that is filled with
 * the built-in looks on first use. RegisterStyleLookup adds or replaces a look. ApplyStyleLookup
 * runs the look on a control and then records the name in the control's StyleLookup property.
 */
#include "ui/kit/StyleBook.h"

#include "ui/kit/ProgressBar.h"
#include "ui/kit/ScrollBox.h"

#include <QHash>
#include <QLineEdit>

namespace {

// The focused border is 1 px wider and the padding 1 px smaller, so the text does not move when
// the field gains focus.
const char* RoundEdit =
    "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QDateEdit, QSpinBox {"
    " background: #FFFFFF; border: 1px solid #C9D0DA; border-radius: 10px; padding: 6px 12px;"
    " selection-background-color: #F77715; color: #202227; }"
    "QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QComboBox:focus { border: 2px solid #F77715; padding: 5px 11px; }"
    "QLineEdit:disabled { background: #F1F3F6; color: #8A919C; }";

const char* TransparentEdit =
    "QLineEdit, QPlainTextEdit, QTextEdit { background: transparent; border: none; padding: 0px; color: inherit; }";

QHash<QString, TStyleLook>& Looks() {
    static QHash<QString, TStyleLook> looks;
    static bool builtIn = false;
    if (!builtIn) {
        builtIn = true;
        looks.insert("editStyleRound", [](QWidget* w) { w->setStyleSheet(RoundEdit); });
        looks.insert("transparentedit", [](QWidget* w) { w->setStyleSheet(TransparentEdit); });
        // Kit progress bars are set through their own colour setters and given a height of 6; any
        // other widget gets a style sheet with the same colours.
        looks.insert("ProgressBarFileStyle1", [](QWidget* w) {
            if (auto* bar = qobject_cast<TProgressBar*>(w)) {
                bar->SetTrackColor(QColor(255, 255, 255, 70));
                bar->SetBarColor(QColor(0xFF, 0xFF, 0xFF));
                bar->resize(bar->width(), 6);
            } else {
                w->setStyleSheet("QProgressBar { background: rgba(255,255,255,70); border: none; border-radius: 3px; max-height: 6px; }"
                                 "QProgressBar::chunk { background: #FFFFFF; border-radius: 3px; }");
            }
        });
        looks.insert("psMenuTopStyle1", [](QWidget* w) {
            // The top menu strip: no bars, no background, horizontal swipes.
            if (auto* box = qobject_cast<TScrollBox*>(w)) {
                box->SetShowScrollBars(false);
                box->SetBackgroundColor(QColor());
            }
        });
    }
    return looks;
}

} // namespace

// Because Looks() adds the built-ins before returning, registering a look under a built-in's name
// replaces that built-in.
void RegisterStyleLookup(const QString& name, TStyleLook look) { Looks().insert(name, std::move(look)); }

bool HasStyleLookup(const QString& name) { return Looks().contains(name); }

bool ApplyStyleLookup(QWidget* control, const QString& name) {
    if (!control) return false;
    auto it = Looks().constFind(name);
    if (it == Looks().constEnd()) return false;
    (*it)(control);
    // The property is set only after the look has run; a look that changes nothing, such as the
    // menu strip look on a non-TScrollBox, still returns true.
    control->setProperty("StyleLookup", name);
    return true;
}
