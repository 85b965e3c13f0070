/*
 * Whole-percent progress, rounded down: 150 of 400 bytes gives 37.
 */
#include "aggiornamento/EventiDownload.h"

int PercentualeDownload(qint64 AContentLength, qint64 AReadCount) {
    if (AContentLength <= 0) return 0;
    return static_cast<int>(AReadCount * 100 / AContentLength);
}
