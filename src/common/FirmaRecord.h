#pragma once
// The keycall that signs a posted data record: the record's characters that
// belong to the scrambler's alphabet, scrambled with the record's key. The
// client and the receiving endpoint compute it the same way, so the keys are
// settings ("SCRAMBLER") whose defaults are the endpoints' built-in keys.
#include <QString>

// Key of the e-invoicing company record.
qint32 ChiaveRecordFE();
// Key of the new-store record.
qint32 ChiaveRecordVuro();

QString KeycallRecord(const QString& record, qint32 key);
