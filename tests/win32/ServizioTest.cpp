// The state of a service through the service manager.
#include "Win32Support.h"

#include "common/platform/Platform.h"

#include <gtest/gtest.h>

TEST(StatoServizio, MissingServiceIsZeroAndAStoppedOneIsOne) {
    const std::string nome = "QuorvaneProvaServizio" + std::to_string(GetCurrentProcessId());
    // An empty machine name and a name unique to this process: a service that does not exist gives
    // 0.
    EXPECT_EQ(platform::ServiceState("", nome), 0);

    // A service of our own that is never started.
    wchar_t exe[MAX_PATH * 4] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH * 4);
    const SC_HANDLE gestore = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE);
    ASSERT_NE(gestore, nullptr) << GetLastError();
    // Demand start and never started, so its state stays stopped; the quoted path to this test
    // program is only there to create the service.
    const SC_HANDLE servizio =
        CreateServiceW(gestore, Wide(nome).c_str(), Wide(nome).c_str(), SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                       SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE, (L"\"" + std::wstring(exe) + L"\"").c_str(),
                       nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(servizio, nullptr) << GetLastError();
    EXPECT_EQ(platform::ServiceState("", nome), SERVICE_STOPPED);
    // DeleteService only marks the service; it goes once its last handle is closed, which is why
    // the final check follows both CloseServiceHandle calls.
    DeleteService(servizio);
    CloseServiceHandle(servizio);
    CloseServiceHandle(gestore);
    EXPECT_EQ(platform::ServiceState("", nome), 0);
}
