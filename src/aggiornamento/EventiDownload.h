#pragma once
// The four events of a download, as the pages receive them.
#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;
class TItemDownload;

using TOnBeforeStartDownload = std::function<void(TItemDownload* ItemDownload, QObject* aItemObj)>;
// Raised on the download's own thread: handlers must not touch controls.
using TOnReceiveStart = std::function<void(QObject* Sender, qint64 AContentLength, QObject* aItemObj,
                                           TItemDownload* ItemDownload)>;
// Setting AAbort stops the transfer.
using TOnReceiveDownload = std::function<void(QObject* Sender, qint64 AContentLength, qint64 AReadCount, bool& AAbort,
                                              QObject* aItemObj, TItemDownload* ItemDownload)>;
// isAborted arrives with the outcome and what the handler leaves is kept;
// FileName arrives empty; StatusCode is the reply's status (0: no reply).
using TOnReceiveEnd = std::function<void(QObject* Sender, qint64 AContentLength, bool& isAborted, QObject* aItemObj,
                                         TItemDownload* ItemDownload, QString& FileName, int& StatusCode)>;

// Whole percent of AReadCount over AContentLength; 0 when the length is not
// known (0, or -1 from a server that did not announce it).
int PercentualeDownload(qint64 AContentLength, qint64 AReadCount);
