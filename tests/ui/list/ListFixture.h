#pragma once
// A window with a scroll box and a bound list on it, and card templates kept
// hidden in the form, as a page sets them up.
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiText.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include <QCheckBox>
#include <memory>

struct ListFixture {
    std::unique_ptr<TControl> form{new TControl};
    TScrollBox* scroll = nullptr;
    TuiList* list = nullptr;
    TRectangle* exA = nullptr;  // 100 x 50
    TRectangle* exB = nullptr;  // 100 x 30

    explicit ListFixture(QSize view = QSize(400, 300), TScrollDirections dir = sdVertical) {
        form->setObjectName("fmTest");
        form->resize(view.width() + 40, view.height() + 40);
        scroll = new TScrollBox(form.get());
        scroll->setObjectName("psList");
        scroll->setGeometry(20, 20, view.width(), view.height());
        list = new TuiList(form.get());
        list->SetScrollDirections(dir);
        list->SetScroll(scroll);
        list->NodeAnimation = false;
        exA = MakeTemplate("exA", 100, 50);
        exB = MakeTemplate("exB", 100, 30);
    }

    TRectangle* MakeTemplate(const QString& name, int w, int h) {
        auto* t = new TRectangle(form.get());
        t->setObjectName(name);
        t->resize(w, h);
        t->SetFill(0xFFFFFFFF);
        auto* text = new TuiText(t);
        text->setObjectName("txName");
        text->setGeometry(8, 4, 80, 20);
        t->hide();  // templates stay out of sight in the form
        return t;
    }

    QRect Geo(TuiListNode* n) const { return n->MainObj() ? n->MainObj()->geometry() : n->LayoutRect().toRect(); }
};
