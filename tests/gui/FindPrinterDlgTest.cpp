// The window's Find dialog over a subnet of printers in a network namespace of the test's own:
// Find is there only with the IP Address interface, Scan lists what answers in address order
// (identified or not), Use fills the address, port and model, Cancel ends a long scan at once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "ModalAnswer.h"
#include "app/InterfaceTable.h"
#include "app/ScriptedOperator.h"
#include "app/Session.h"
#include "gui/CorvaneDlg.h"
#include "gui/FindPrinterDlg.h"
#include "gui/IpAddressEdit.h"
#include "support/OwnNetworkNamespace.h"
#include "support/PrinterSubnet.h"
#include "support/TempFolder.h"

namespace corvane {
namespace {

constexpr uint16_t ENGLISH = 9;

template <typename T>
T* Find(QWidget* parent, int id) {
    return parent->findChild<T*>(QString::number(id));
}

// The main window over a session of its own, its lists from an empty tree.
struct Window {
    explicit Window(const std::string& folder) : session(person, ENGLISH, folder + "/") {
        session.StartWithProfile({folder + "/sys", folder + "/dev", folder + "/proc"});
        dialog = std::make_unique<CCorvaneDlg>(session);
        dialog->show();
    }
    test::ScriptedOperator person;
    Session session;
    std::unique_ptr<CCorvaneDlg> dialog;
};

// Opens Find and runs `act` on its dialog once it is up; answers whether the dialog came.
bool WithFindDialog(Window& window, const std::function<void(CFindPrinterDlg*)>& act) {
    bool opened = false;
    test::WhenModal<CFindPrinterDlg>([&](CFindPrinterDlg* dialog) {
        opened = true;
        act(dialog);
    });
    Find<QPushButton>(window.dialog.get(), CONTROL_FIND_PRINTER)->click();
    return opened;
}

// The window's process has Qt's helper threads by now, which a forked child would lack: the
// test runs again in a new process, started in a network namespace of its own with only its
// own test selected and `inside` set. Answers its exit code (CANNOT_SET_UP when there is no
// namespace to be had).
int RunAgainInOwnNetworkNamespace() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    return test::RunInOwnNetworkNamespace([&] {
        setenv("CORVANE_TEST_IN_NAMESPACE", "1", 1);
        execl("/proc/self/exe", "test_gui", filter.c_str(), static_cast<char*>(nullptr));
        return test::CANNOT_SET_UP;
    });
}

bool InOwnNetworkNamespace() { return std::getenv("CORVANE_TEST_IN_NAMESPACE") != nullptr; }

bool Scan(CFindPrinterDlg* dialog, const QString& network, bool identify, int timeoutMs = 10000) {
    Find<QLineEdit>(dialog, CONTROL_FIND_NETWORK)->setText(network);
    if (identify) Find<QCheckBox>(dialog, CONTROL_FIND_IDENTIFY)->click();
    QSignalSpy finished(dialog, &CFindPrinterDlg::ScanFinished);
    Find<QPushButton>(dialog, CONTROL_FIND_SCAN)->click();
    return finished.wait(timeoutMs);
}

TEST(FindPrinterDlg, FindIsThereOnlyForTheIpAddressInterface) {
    const test::TempFolder temp("corvane-find");
    Window window(temp.Path());
    for (const InterfaceRow& row : INTERFACES) {
        SCOPED_TRACE(row.radio);
        Find<QAbstractButton>(window.dialog.get(), row.radio)->click();
        EXPECT_EQ(Find<QPushButton>(window.dialog.get(), CONTROL_FIND_PRINTER)->isEnabled(),
                  row.portType == PORT_NET);
    }
    // Identifying is off until ticked, and the network starts as the machine's own.
    const bool opened = WithFindDialog(window, [](CFindPrinterDlg* dialog) {
        EXPECT_FALSE(Find<QCheckBox>(dialog, CONTROL_FIND_IDENTIFY)->isChecked());
        EXPECT_FALSE(Find<QPushButton>(dialog, CONTROL_FIND_USE)->isEnabled());
        EXPECT_FALSE(Find<QPushButton>(dialog, CONTROL_FIND_CANCEL)->isEnabled());
        dialog->reject();
    });
    EXPECT_TRUE(opened);
}

TEST(FindPrinterDlg, ScanListsTheSubnetAndUseFillsTheControls) {
    if (!InOwnNetworkNamespace()) {
        if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
        const int result = RunAgainInOwnNetworkNamespace();
        if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace or simulators here";
        EXPECT_EQ(result, 0) << "the test failed in its namespace (its output is above)";
        return;
    }
    test::PrinterSubnet subnet;
    if (!subnet.Start()) exit(test::CANNOT_SET_UP);
    const test::TempFolder temp("corvane-find-subnet");
    Window window(temp.Path());
    Find<QAbstractButton>(window.dialog.get(), CONTROL_RADIO_IP)->click();
    const test::SubnetPrinter& wanted = subnet.Printers()[7];
    const bool opened = WithFindDialog(window, [&](CFindPrinterDlg* dialog) {
        auto* table = Find<QTableWidget>(dialog, CONTROL_FIND_TABLE);
        // Without identifying: every listener, and none got a byte.
        EXPECT_TRUE(Scan(dialog, QStringLiteral("10.77.0.0/24"), false));
        EXPECT_EQ(table->rowCount(), 22);
        EXPECT_FALSE(subnet.AnyByteReceived());
        EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("-"));
        EXPECT_TRUE(Scan(dialog, QStringLiteral("10.77.0.0/24"), true));
        ASSERT_EQ(table->rowCount(), 22);
        int row = -1;
        int notIdentified = 0;
        for (int i = 0; i < table->rowCount(); ++i) {
            if (table->item(i, 2)->text() == QStringLiteral("not identified")) ++notIdentified;
            if (table->item(i, 0)->text().toStdString() == wanted.address) row = i;
        }
        EXPECT_EQ(notIdentified, 2);
        ASSERT_GE(row, 0);
        EXPECT_EQ(table->item(row, 1)->text(), QStringLiteral("9100"));
        EXPECT_EQ(table->item(row, 3)->text().toStdString(), wanted.serialNumber);
        table->selectRow(row);
        Find<QPushButton>(dialog, CONTROL_FIND_USE)->click();
    });
    ASSERT_TRUE(opened);
    EXPECT_EQ(Find<CIpAddressEdit>(window.dialog.get(), CONTROL_IP_ADDRESS)->Text().toStdString(),
              wanted.address);
    EXPECT_EQ(Find<QLineEdit>(window.dialog.get(), CONTROL_PORT_NUMBER)->text(), QStringLiteral("9100"));
    EXPECT_EQ(window.session.Connection().Current().portName, wanted.address);
    EXPECT_EQ(Find<QComboBox>(window.dialog.get(), CONTROL_MODEL)->currentIndex(), wanted.model);
    EXPECT_EQ(window.session.ListModel(), wanted.model);
}

TEST(FindPrinterDlg, CancelEndsALongScanAtOnce) {
    if (!InOwnNetworkNamespace()) {
        if (geteuid() != 0) GTEST_SKIP() << "needs root for a network namespace";
        const int result = RunAgainInOwnNetworkNamespace();
        if (result == test::CANNOT_SET_UP) GTEST_SKIP() << "no network namespace or nftables here";
        EXPECT_EQ(result, 0) << "the test failed in its namespace (its output is above)";
        return;
    }
    // Every address of the /16 is this host's, and no echo is answered: each probe waits its
    // whole limit, and the scan would take minutes.
    if (std::system("ip addr add 10.66.0.254/16 dev lo >/dev/null 2>&1") != 0 || !test::DropIcmp())
        exit(test::CANNOT_SET_UP);
    const test::TempFolder temp("corvane-find-cancel");
    Window window(temp.Path());
    Find<QAbstractButton>(window.dialog.get(), CONTROL_RADIO_IP)->click();
    WithFindDialog(window, [&](CFindPrinterDlg* dialog) {
        QSignalSpy finished(dialog, &CFindPrinterDlg::ScanFinished);
        Find<QLineEdit>(dialog, CONTROL_FIND_NETWORK)->setText(QStringLiteral("10.66.0.0/16"));
        Find<QPushButton>(dialog, CONTROL_FIND_SCAN)->click();
        QTest::qWait(300);
        EXPECT_TRUE(dialog->IsScanning());
        EXPECT_TRUE(Find<QPushButton>(dialog, CONTROL_FIND_CANCEL)->isEnabled());
        Find<QPushButton>(dialog, CONTROL_FIND_CANCEL)->click();
        EXPECT_TRUE(finished.wait(2000)) << "the scan went on after Cancel";
        EXPECT_TRUE(Find<QPushButton>(dialog, CONTROL_FIND_SCAN)->isEnabled());
        dialog->reject();
    });
}

}  // namespace
}  // namespace corvane
