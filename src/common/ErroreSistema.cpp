/*
 * Builds the exception from the platform's last error code and its worded message.
 */
#include "common/ErroreSistema.h"

#include "common/Log.h"
#include "common/platform/Platform.h"

EErroreSistema EErroreSistema::UltimoErrore() {
    // The code is read in its own statement first; as constructor arguments, the two calls could
    // run in either order.
    const int codice = platform::LastErrorCode();
    return EErroreSistema(TestoErroreSistema(), codice);
}
