#pragma once
// Background work that ends in a list row or a label: a remote picture copied
// into a row's picture control, and the latest version text of an application
// written into a label. Both run on the network pool and touch controls only
// on the GUI thread; a row or label freed meanwhile is left alone.
#include <QString>

class QImage;
class QWidget;
class TuiListNode;

// Downloads UrlImage (read time-out 15 s) and puts it into Node's copy of the
// template picture CmpImage. With aBmp the picture is decoded into it and it
// stays the caller's; a failed download leaves the row with aBmp's earlier
// content, or empty. Nothing happens without a row, a template or an address.
void GetImageThread(TuiListNode* Node, QWidget* CmpImage, const QString& UrlImage, QImage* aBmp = nullptr);

// Looks up the latest version text of NomeApp and, when there is one, sets
// LabVersion's text to PrefixVer + version. Nothing happens without a label or
// with a blank name; a missing version file leaves the label as it was.
void GetLastVersionAppThrd(QWidget* LabVersion, const QString& NomeApp, const QString& PrefixVer);

// Sets the picture of a picture control (a kit image or a label); false for other kinds.
bool AssegnaImmagine(QWidget* control, const QImage& picture);
