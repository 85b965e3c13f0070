/*
 * A download or a version lookup runs on the network pool through AvviaInRete, and its result is
 * handed to the GUI thread through EseguiInGui. There, the row or label is reached through a
 * QPointer taken beforehand, so one freed meanwhile is skipped.
 */
#include "ui/remote/RemoteRows.h"

#include "net/HttpRequest.h"
#include "net/ThreadRete.h"
#include "net/VersioneApp.h"
#include "common/ThreadGui.h"
#include "ui/kit/Image.h"
#include "ui/list/UiListNode.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>

namespace {
constexpr int ImageTimeOutMs = 15000;
}

// The kit's TImage is tried before QLabel.
bool AssegnaImmagine(QWidget* control, const QImage& picture) {
    if (auto* img = qobject_cast<TImage*>(control)) {
        img->SetBitmap(picture);
        return true;
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setPixmap(QPixmap::fromImage(picture));
        return true;
    }
    return false;
}

void GetImageThread(TuiListNode* Node, QWidget* CmpImage, const QString& UrlImage, QImage* aBmp) {
    if (UrlImage.trimmed().isEmpty() || !Node || !CmpImage) return;
    QPointer<TuiListNode> node(Node);
    // The template's object name is kept rather than the control, because the row holds its own
    // copy of it, found with FindObj.
    const QString name = CmpImage->objectName();
    const QString url = UrlImage.trimmed();
    AvviaInRete([node, name, url, aBmp] {
        QImage temporary;
        // Without aBmp, a local image inside the worker receives the download.
        QImage* bitmap = aBmp ? aBmp : &temporary;
        HttpGetBitmap(bitmap, url, QString(), ImageTimeOutMs);
        EseguiInGui([&] {
            if (!node) return;
            AssegnaImmagine(node->FindObj(name), *bitmap);
        });
    });
}

void GetLastVersionAppThrd(QWidget* LabVersion, const QString& NomeApp, const QString& PrefixVer) {
    if (!LabVersion || NomeApp.trimmed().isEmpty()) return;
    QPointer<QWidget> label(LabVersion);
    AvviaInRete([label, NomeApp, PrefixVer] {
        // An empty version text means there is nothing to show, and the GUI thread is not
        // involved.
        const QString versione = LeggiVersioneTesto(NomeApp);
        if (versione.isEmpty()) return;
        EseguiInGui([&] {
            if (!label) return;
            const QString text = PrefixVer + versione;
            if (auto* c = qobject_cast<TControl*>(label.data())) c->SetValueText(text);
            else if (auto* l = qobject_cast<QLabel*>(label.data())) l->setText(text);
        });
    });
}
