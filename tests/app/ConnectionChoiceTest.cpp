// The connection choice: the profile at start and at exit, the printer and port lists, the
// stored choice put into the interface controls, and the controls' handlers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "ScriptedOperator.h"
#include "app/Session.h"
#include "port/NetAddress.h"
#include "support/TempFolder.h"
#include "support/Utf16Le.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr uint16_t ENGLISH = 9;

using test::Utf16Le;

// Builds a printer list in the order given, so the sorting seen in the tests is done by
// FillPrinterList. A name holding "net" anywhere becomes PORT_NET and other names PORT_USB:
// "Alpha_net" is a network printer, "mid" a USB one. An empty defaultPrinter marks none of the
// named printers as default.
PrinterList Printers(std::vector<std::string> names, std::string defaultPrinter = {}) {
    PrinterList list;
    for (const std::string& name : names) {
        list.printers.push_back({name, name.find("net") != std::string::npos ? PORT_NET : PORT_USB,
                                 "detail of " + name, name == defaultPrinter});
    }
    list.defaultPrinter = defaultPrinter;
    return list;
}

// Each test gets its own temporary folder, which serves both as the folder of the profile and as
// the root of the device trees, so neither the machine's ports nor its settings reach the lists.
// One session lives at a time, in m_session.
class ConnectionChoiceTest : public ::testing::Test {
protected:
    // The higher-numbered devices are made first, so a list left in creation order would not pass
    // for a sorted one. No dev/ttyS0 or dev/ttyS1 is made here, yet the tests expect both names:
    // they come from the sys tree. The folders must come before the files, because ofstream does
    // not create a missing folder.
    void SetUp() override {
        m_profile = m_folder + "CorvaneSet.ini";
        fs::create_directories(m_folder + "sys/class/tty/ttyS1/device");
        fs::create_directories(m_folder + "sys/class/tty/ttyS0/device");
        fs::create_directories(m_folder + "dev/usb");
        std::ofstream(m_folder + "dev/lp0");
        std::ofstream(m_folder + "dev/usb/lp1");
        std::ofstream(m_folder + "dev/usb/lp0");
        m_roots = {m_folder + "sys", m_folder + "dev", m_folder + "proc"};
    }
    void TearDown() override { m_session.reset(); }
    // Replaces the session of an earlier call, so a reference obtained before is dangling
    // afterwards. Tests that start several sessions finish with one before they make the next.
    Session& Make() {
        m_session = std::make_unique<Session>(m_operator, ENGLISH, m_folder);
        return *m_session;
    }
    // The window's start with a given set of printers and a resolver that knows one name.
    Session& Start(const PrinterList& printers) {
        // The order matters: the profile is read first, then the lists are filled, and only then
        // can ApplyStoredConnection look for the stored name among their entries. The controls are
        // brought into line last, when the interface is settled.
        Session& session = Make();
        ConnectionChoice& connection = session.Connection();
        connection.LoadProfile(m_folder, session.ModelNames());
        connection.FillPortLists(m_roots);
        connection.FillPrinterList(printers);
        // "printer.lab" has a fixed address, so no name server is asked for it. "localhost" goes
        // through the real ResolveHost, and other names fail to resolve, which is how the tests
        // reach the fallback address.
        connection.ApplyStoredConnection([](const std::string& host) -> std::optional<std::string> {
            if (host == "printer.lab") return "10.1.2.3";
            if (host == "localhost") return ResolveHost(host);
            return std::nullopt;
        });
        connection.UpdateInterfaceControls();
        return session;
    }
    std::string Profile() const { return test::ReadWholeFile(m_profile); }
    void WriteProfile(const std::string& body) { test::WriteWholeFile(m_profile, body); }

    const test::TempFolder m_temp{"corvane-session-connection"};
    // Initialised from m_temp, so it must stay declared after it. The closing slash is part of the
    // value because paths are made by plain concatenation.
    const std::string m_folder = m_temp.Path() + "/";
    test::ScriptedOperator m_operator;
    // Declared after m_operator, which the session is given at construction, so that even without
    // TearDown the session would be destroyed first.
    std::unique_ptr<Session> m_session;
    std::string m_profile;
    DiscoveryRoots m_roots;
};

TEST_F(ConnectionChoiceTest, ListsAreFilledSortedWithTheirFirstEntriesChosen) {
    // No profile exists here, so the chosen entries come from filling the lists and not from a
    // stored name.
    Session& session = Start(Printers({"zeta", "Alpha_net", "mid"}, "mid"));
    const ConnectionLists& lists = session.Connection().Lists();
    EXPECT_EQ(lists.Entries(PORT_PRT), (std::vector<std::string>{"Alpha_net", "mid", "zeta"}));
    EXPECT_EQ(lists.Entries(PORT_COM),
              (std::vector<std::string>{m_roots.dev + "/ttyS0", m_roots.dev + "/ttyS1"}));
    EXPECT_EQ(lists.Entries(PORT_LPT), (std::vector<std::string>{m_roots.dev + "/lp0"}));
    EXPECT_EQ(lists.Entries(PORT_USB),
              (std::vector<std::string>{m_roots.dev + "/usb/lp0", m_roots.dev + "/usb/lp1"}));
    EXPECT_EQ(lists.defaultPrinter, "mid");
    EXPECT_EQ(session.Connection().PrinterKind("Alpha_net"), PORT_NET);
    EXPECT_EQ(session.Connection().Controls().PortName(PORT_COM), m_roots.dev + "/ttyS0");
    EXPECT_EQ(session.Connection().Controls().PortName(PORT_USB), m_roots.dev + "/usb/lp0");
}

// The list names ttyS1 by its by-id link; a profile naming either keeps the name it holds.
TEST_F(ConnectionChoiceTest, AStoredSerialNameIsKeptWhicheverNameTheListUses) {
    std::ofstream(m_folder + "dev/ttyS1");
    fs::create_directories(m_folder + "dev/serial/by-id");
    const std::string stable = m_roots.dev + "/serial/by-id/usb-Maker_LP-300-if00";
    // The target is relative to the link's own folder, dev/serial/by-id, so two steps up lead to
    // the dev/ttyS1 made above.
    fs::create_symlink("../../ttyS1", stable);
    for (const std::string& stored : {stable, m_roots.dev + "/ttyS1"}) {
        WriteProfile("[CorvaneSet]\nPORT_TYPE=COM\nPORT_NAME=" + stored + "\n");
        Session& session = Start({});
        EXPECT_EQ(session.Connection().Controls().PortName(PORT_COM), stored);
        EXPECT_EQ(session.Connection().Current().portName, stored);
        // The stored spelling has to be an entry of the list itself, not just the text in the
        // control. The count of two, one for ttyS0 and one for ttyS1, shows that the second name
        // of a device replaces the first and is not added beside it.
        const std::vector<std::string>& ports = session.Connection().Lists().Entries(PORT_COM);
        EXPECT_NE(std::find(ports.begin(), ports.end(), stored), ports.end()) << stored;
        EXPECT_EQ(ports.size(), 2u) << "one entry per device";
        // A substituted name would count as a change and be written at the next exit.
        EXPECT_EQ(session.Connection().ProfileChanges(), 0u) << stored;
    }
}

// The rows follow the fallbacks in turn. A listed stored name wins over the default "zeta". When
// it is gone, the second row takes the capitalised entry, which is neither the default nor the
// first of the sorted list. In the third row a similar name in lower case does not count, so the
// default "zeta_net" is taken. Without a default, the last row ends at the first entry, "mid".
TEST_F(ConnectionChoiceTest, StoredDriverPrinterAndItsFallbacks) {
    // clang-format off
    const struct {
        const char* storedName;
        std::vector<std::string> printers;
        const char* defaultPrinter;
        const char* chosen;
    } cases[] = {
        {"mid", {"Orvante LP-300", "mid", "zeta"}, "zeta", "mid"},
        {"gone", {"Orvante LP-300", "mid", "zeta"}, "zeta", "Orvante LP-300"},
        {"gone", {"orvante lower", "mid", "zeta_net"}, "zeta_net", "zeta_net"},
        {"gone", {"mid", "zeta"}, "", "mid"},
    };
    // clang-format on
    for (const auto& c : cases) {
        WriteProfile(std::string("[CorvaneSet]\nPORT_TYPE=PRT\nPORT_NAME=") + c.storedName + "\n");
        Session& session = Start(Printers(c.printers, c.defaultPrinter));
        EXPECT_EQ(session.Connection().Controls().interfaceChoice, 0);
        EXPECT_EQ(session.Connection().Controls().PortName(PORT_PRT), c.chosen) << c.storedName;
        EXPECT_EQ(session.Connection().Current().portName, c.chosen);
        EXPECT_EQ(session.Connection().Current().portType, PORT_PRT);
        EXPECT_EQ(session.Connection().Controls().printerDetail, std::string("detail of ") + c.chosen);
        // The driver's port type follows the printer finally chosen, not the stored name: PORT_NET
        // for "zeta_net", PORT_USB in the other rows.
        EXPECT_EQ(session.Connection().DriverPortType(), session.Connection().PrinterKind(c.chosen));
    }
}

TEST_F(ConnectionChoiceTest, StoredDevicesAndNetworkAddresses) {
    WriteProfile("[CorvaneSet]\nPORT_TYPE=COM\nPORT_NAME=" + m_roots.dev + "/ttyS1\nCOM_SET=19200 8 1 N H\n");
    Session& com = Start({});
    EXPECT_EQ(com.Connection().Controls().interfaceChoice, 1);
    EXPECT_EQ(com.Connection().Current().portName, m_roots.dev + "/ttyS1");
    EXPECT_EQ(com.Connection().Controls().Tooltip(PORT_COM), m_roots.dev + "/ttyS1");
    // The baud rate is the first number of COM_SET, here 19200.
    EXPECT_EQ(com.Connection().Current().baudRate, 19200u);

    // A port that is gone: the first entry stays chosen.
    WriteProfile("[CorvaneSet]\nPORT_TYPE=USB\nPORT_NAME=/dev/usb/lp7\n");
    // This call destroys the session that com refers to, so com must not be used from here on.
    Session& usb = Start({});
    EXPECT_EQ(usb.Connection().Controls().interfaceChoice, 3);
    EXPECT_EQ(usb.Connection().Current().portName, m_roots.dev + "/usb/lp0");

    // clang-format off
    const struct {
        const char* name;
        const char* number;
        const char* address;
        const char* portNumber;
    } cases[] = {
        {"10.0.0.5", "9101", "10.0.0.5", "9101"},
        {"printer.lab", "", "10.1.2.3", "9100"},
        {"gone.lab", "6101", "192.168.0.1", "6101"},
        {"", "", "192.168.0.1", "9100"},
    };
    // clang-format on
    for (const auto& c : cases) {
        WriteProfile(std::string("[CorvaneSet]\nPORT_TYPE=NET\nPORT_NAME=") + c.name +
                     "\nPORT_NUMBER=" + c.number + "\n");
        Session& net = Start({});
        EXPECT_EQ(net.Connection().Controls().interfaceChoice, 4);
        EXPECT_EQ(net.Connection().Current().portName, c.address) << c.name;
        EXPECT_EQ(net.Connection().Current().portNumber, c.portNumber) << c.name;
        EXPECT_EQ(net.Connection().Controls().PortName(PORT_NET), c.address) << c.name;
    }
}

TEST_F(ConnectionChoiceTest, ExitWithoutChangeWritesNothing) {
    // The comment line, the CR LF line ends and the order of the keys are there to be compared:
    // the whole file must come back byte for byte, so even a rewrite with equal values would show.
    const std::string profile =
        "; kept\r\n[CorvaneSet]\r\nPRINTER_MODEL=LP-100\r\nPORT_TYPE=NET\r\nPORT_NAME=localhost\r\n"
        "PORT_NUMBER=9100\r\nFILE_NAME=a.prn\r\n";
    WriteProfile(profile);
    Session& session = Start({});
    m_operator.proceed = {true};
    ASSERT_TRUE(session.OnExit());
    // The host name still resolves to the address in use: it stays as the operator wrote it.
    EXPECT_EQ(Profile(), profile);
}

TEST_F(ConnectionChoiceTest, ExitWritesOnlyWhatChangedAndOnlyWhenConfirmed) {
    Session& session = Start(Printers({"label_raw"}));
    // A refused exit must leave the disk alone although the connection already differs from the
    // missing profile.
    m_operator.proceed = {false};
    EXPECT_FALSE(session.OnExit());
    EXPECT_FALSE(fs::exists(m_profile));

    m_operator.proceed = {true};
    ASSERT_TRUE(session.OnClose());
    // A profile that did not exist is created as UTF-16 little endian with CR LF and holds just
    // the two changed keys. The second half of the test shows the contrast: an existing file keeps
    // its single-byte text and its bare line feeds.
    EXPECT_EQ(Profile(), Utf16Le("[CorvaneSet]\r\nPORT_TYPE=PRT\r\nPORT_NAME=label_raw\r\n"));
    EXPECT_EQ(session.ExitCode(), 2);

    // The next run starts from what was written, and changing the baud rate alone on a COM
    // interface writes only COM_SET.
    WriteProfile("[CorvaneSet]\nPRINTER_MODEL=LP-100\nPORT_TYPE=COM\nPORT_NAME=" + m_roots.dev +
                 "/ttyS0\nCOM_SET=9600 8 1 N X\nFILE_NAME=a.prn\n");
    Session& next = Start(Printers({"label_raw"}));
    // Set on the connection itself, not through a control. At exit only the first number of
    // COM_SET goes from 9600 to 19200, and the "8 1 N X" behind it stays as it was.
    next.Connection().Current().baudRate = 19200;
    m_operator.proceed = {true};
    ASSERT_TRUE(next.OnExit());
    EXPECT_EQ(Profile(), "[CorvaneSet]\nPRINTER_MODEL=LP-100\nPORT_TYPE=COM\nPORT_NAME=" + m_roots.dev +
                             "/ttyS0\nCOM_SET=19200 8 1 N X\nFILE_NAME=a.prn\n");
}

TEST_F(ConnectionChoiceTest, UnwritableProfileStillExits) {
    Session& session = Start(Printers({"label_raw"}));
    // As root a folder's mode does not stop a write; a folder where the file should be does.
    ASSERT_EQ(session.Connection().ProfilePath(), m_profile);
    // Made only after Start, so that loading met a missing profile and the failure is confined to
    // the write at exit.
    fs::create_directory(m_profile);
    m_operator.proceed = {true};
    EXPECT_TRUE(session.OnExit());
    // The failed save does not show in the exit code. The operator learns of it from the second
    // box alone.
    EXPECT_EQ(session.ExitCode(), 0);
    // The exit question, then code 22 saying why the profile was not saved.
    EXPECT_EQ(m_operator.Shown(), (std::vector<int32_t>{246, 208}));
    // Stops the test here if a box is missing, because the next line indexes boxes[1].
    ASSERT_EQ(m_operator.boxes.size(), 2u);
    EXPECT_NE(m_operator.boxes[1].reason.find(m_profile), std::string::npos) << m_operator.boxes[1].reason;
    // The failed save must not remove or replace what stands in the profile's place.
    EXPECT_TRUE(fs::is_directory(m_profile));
}

TEST_F(ConnectionChoiceTest, StartReadsTheProfileIntoModelAndControls) {
    WriteProfile("[CorvaneSet]\nPRINTER_MODEL=LP-200\nPORT_TYPE=LPT\nPORT_NAME=" + m_roots.dev +
                 "/lp0\nFILE_NAME=a.prn\n");
    // Uses Make and StartWithProfile instead of the fixture's Start, so the session's own start
    // sequence is tested, including the model that Start does not look at. The profile counts as
    // complete without PORT_NUMBER and COM_SET.
    Session& session = Make();
    EXPECT_EQ(session.StartWithProfile(m_roots), PROFILE_COMPLETE);
    EXPECT_EQ(session.Connection().ProfilePath(), m_profile);
    // ModelPosition is an index into ModelNames, so the stored model is checked by the name found
    // there and not by a fixed number.
    EXPECT_EQ(session.ModelNames()[static_cast<size_t>(session.ModelPosition())], "LP-200");
    EXPECT_EQ(session.Connection().Controls().interfaceChoice, 2);
    EXPECT_EQ(session.Connection().Current().portType, PORT_LPT);
    EXPECT_EQ(session.Connection().Current().portName, m_roots.dev + "/lp0");
}

TEST_F(ConnectionChoiceTest, SessionWithoutAProfileNeverWritesOne) {
    Session& session = Make();
    // LoadProfile was not called, so the changed printer name has no profile to go to. Even a
    // confirmed exit must not create one.
    session.Connection().Controls().PortName(PORT_PRT) = "label_raw";
    session.Connection().UpdateInterfaceControls();
    m_operator.proceed = {true};
    ASSERT_TRUE(session.OnExit());
    EXPECT_FALSE(fs::exists(m_profile));
}

// The window asks for the printer list once it is up: what the operator chose meanwhile stays,
// and the stored printer is chosen in the list as a start would have chosen it.
TEST_F(ConnectionChoiceTest, APrinterListThatComesLaterKeepsWhatTheOperatorChoseMeanwhile) {
    const std::string firstSerial = m_roots.dev + "/ttyS0";
    // clang-format off
    const struct {
        const char* profile;
        // Runs between InitControlsAwaitingPrinters and TakePrinterList. The empty function stands
        // for an operator who does nothing while the list is awaited.
        std::function<void(ConnectionChoice&)> meanwhile;
        PortType inUse;
        std::string portName;   // of the connection in use
        const char* driverEntry;  // what the driver list shows
    } cases[] = {
        {"PORT_TYPE=PRT\nPORT_NAME=mid_net\n", [](ConnectionChoice&) {}, PORT_PRT, "mid_net", "mid_net"},
        {"PORT_TYPE=PRT\nPORT_NAME=gone\n", [](ConnectionChoice&) {}, PORT_PRT, "Orvante LP-300", "Orvante LP-300"},
        {"PORT_TYPE=PRT\nPORT_NAME=mid_net\n", [](ConnectionChoice& c) { c.OnInterface(1); },
         PORT_COM, firstSerial, "mid_net"},
        // As a click on the driver interface takes the list's first entry.
        {"PORT_TYPE=COM\n", [](ConnectionChoice& c) { c.OnInterface(0); }, PORT_PRT, "mid_net", "mid_net"},
        {"PORT_TYPE=PRT\nPORT_NAME=mid_net\n",
         [](ConnectionChoice& c) { c.ChooseTarget(PORT_PRT, "on_the_command_line"); }, PORT_PRT,
         "on_the_command_line", "on_the_command_line"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        WriteProfile(std::string("[CorvaneSet]\n") + c.profile);
        Session& session = Make();
        ConnectionChoice& connection = session.Connection();
        connection.LoadProfile(m_folder, session.ModelNames());
        // Takes the place of Start's filling steps: the port lists are filled at once, which is
        // why the third row can already use the first serial port, while the driver list stays
        // empty until TakePrinterList.
        connection.InitControlsAwaitingPrinters(m_roots);
        EXPECT_TRUE(connection.PrintersAwaited());
        EXPECT_TRUE(connection.Lists().Entries(PORT_PRT).empty());
        c.meanwhile(connection);

        // The list is sorted without regard to case, so "mid_net" comes first although a
        // capitalised name is passed in front of it. That is why the fourth row, which stores no
        // printer, ends with "mid_net" and not with the default "zeta".
        connection.TakePrinterList(Printers({"Orvante LP-300", "mid_net", "zeta"}, "zeta"));
        EXPECT_FALSE(connection.PrintersAwaited());
        EXPECT_EQ(connection.Lists().Entries(PORT_PRT).size(), 3u);
        EXPECT_EQ(connection.Current().portType, c.inUse);
        EXPECT_EQ(connection.Current().portName, c.portName);
        EXPECT_EQ(connection.Controls().PortName(PORT_PRT), c.driverEntry);
        // The printer given on the command line is not in the list. It stays chosen all the same,
        // but there is no detail to show for it.
        const bool listed = connection.PrinterKind(c.driverEntry) != PORT_NONE;
        EXPECT_EQ(connection.Controls().printerDetail,
                  listed ? std::string("detail of ") + c.driverEntry : "");
        if (c.inUse == PORT_PRT) EXPECT_EQ(connection.DriverPortType(), connection.PrinterKind(c.portName));
    }
}

// An Exit while the printer list has not come, or after the scheduler did not answer, keeps
// the stored printer: the empty driver entry was never the operator's choice.
TEST_F(ConnectionChoiceTest, AnExitBeforeThePrinterListCameKeepsTheStoredPrinter) {
    PrinterList unanswered;
    // This text is what tells a scheduler that gave no answer from one that answered with no
    // printers. The two lists are otherwise equally empty, but only the second may clear the
    // stored name.
    unanswered.unanswered = "the scheduler did not answer within 2 s";
    const std::optional<PrinterList> lists[] = {std::nullopt, unanswered};
    for (const std::optional<PrinterList>& list : lists) {
        SCOPED_TRACE(list ? "unanswered" : "awaited");
        const std::string profile = "[CorvaneSet]\nPORT_TYPE=PRT\nPORT_NAME=mid_net\nFILE_NAME=a.prn\n";
        WriteProfile(profile);
        Session& session = Make();
        ConnectionChoice& connection = session.Connection();
        connection.LoadProfile(m_folder, session.ModelNames());
        connection.InitControlsAwaitingPrinters(m_roots);
        if (list) connection.TakePrinterList(*list);
        // Makes sure the exit really meets an empty entry against the stored "mid_net". With a
        // name in the control the test would prove nothing.
        ASSERT_TRUE(connection.Controls().PortName(PORT_PRT).empty());
        m_operator.proceed = {true};
        ASSERT_TRUE(session.OnExit());
        EXPECT_EQ(Profile(), profile);
    }
    // Once the scheduler has listed its printers, an empty entry is what there is to store.
    Session& session = Make();
    // The profile of the last round is still on disk, because the exits in the loop changed
    // nothing, so this session loads "mid_net" once more.
    ConnectionChoice& connection = session.Connection();
    connection.LoadProfile(m_folder, session.ModelNames());
    connection.InitControlsAwaitingPrinters(m_roots);
    // An answered list without printers: now the empty entry counts as a change, PORT_NAME loses
    // its value, and the other lines stay.
    connection.TakePrinterList(Printers({}));
    m_operator.proceed = {true};
    ASSERT_TRUE(session.OnExit());
    EXPECT_EQ(Profile(), "[CorvaneSet]\nPORT_TYPE=PRT\nPORT_NAME=\nFILE_NAME=a.prn\n");
}

// ---- The interface controls ----

// What every interface control shows, each text different, so that a wrong column of the
// interface table shows as the wrong text.
ConnectionChoice ChoiceWithEveryControlFilled() {
    ConnectionChoice connection;
    PrinterList printers = Printers({"label_net", "label_usb"});
    // The printers are needed so that "label_net" has a known kind, PORT_NET. The port lists stay
    // empty, as the port names are put straight into the controls below.
    connection.FillPrinterList(printers);
    ConnectionControls& controls = connection.Controls();
    controls.PortName(PORT_PRT) = "label_net";
    controls.PortName(PORT_COM) = "/dev/ttyS3";
    controls.PortName(PORT_LPT) = "/dev/lp1";
    controls.PortName(PORT_USB) = "/dev/usb/lp2";
    controls.PortName(PORT_NET) = "10.0.0.7";
    controls.portNumber = "9101";
    return connection;
}

TEST_F(ConnectionChoiceTest, EachInterfaceChoiceStoresItsPortTypeAndEnablesItsControls) {
    // clang-format off
    const struct {
        int choice;
        PortType portType;
        const char* portName;
        // What OnInterface returns: the control that is to take the focus. In each row it is also
        // the first of the enabled ones.
        int focus;
        std::vector<int> enabled;
        const char* driverTip;
        const char* serialTip;
    } cases[] = {
        {0, PORT_PRT, "label_net",    128, {128, 121},      "label_net", ""},
        {1, PORT_COM, "/dev/ttyS3",   129, {129, 134},      "",          "/dev/ttyS3"},
        {2, PORT_LPT, "/dev/lp1",     130, {130},           "",          ""},
        {3, PORT_USB, "/dev/usb/lp2", 131, {131},           "",          ""},
        {4, PORT_NET, "10.0.0.7",     132, {132, 122, 133}, "",          ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // By a radio click and by a command-line target alike.
        ConnectionChoice clicked = ChoiceWithEveryControlFilled();
        EXPECT_EQ(clicked.OnInterface(c.choice), c.focus);
        ConnectionChoice targeted = ChoiceWithEveryControlFilled();
        // The port number is passed for every row, although only the network interface may take it
        // over.
        targeted.ChooseTarget(c.portType, c.portName, "9101");
        for (const ConnectionChoice* connection : {&clicked, &targeted}) {
            EXPECT_EQ(connection->Controls().interfaceChoice, c.choice);
            EXPECT_EQ(connection->Current().portType, c.portType);
            EXPECT_EQ(connection->Current().portName, c.portName);
            // The control holds "9101" throughout, so an empty number for the other interfaces
            // shows that it is left out of their connection on purpose.
            EXPECT_EQ(connection->Current().portNumber, c.portType == PORT_NET ? "9101" : "");
            EXPECT_EQ(connection->DriverPortType(), c.portType == PORT_PRT ? PORT_NET : PORT_NONE);
            EXPECT_EQ(connection->Controls().Tooltip(PORT_PRT), c.driverTip);
            EXPECT_EQ(connection->Controls().Tooltip(PORT_COM), c.serialTip);
            std::vector<int> enabled;
            for (const int control : INTERFACE_CONTROLS)
                if (connection->IsEnabled(control)) enabled.push_back(control);
            // Both lists are sorted because only the set of enabled controls matters, not the
            // order of INTERFACE_CONTROLS.
            std::sort(enabled.begin(), enabled.end());
            std::vector<int> expected = c.enabled;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(enabled, expected);
            EXPECT_TRUE(connection->IsEnabled(CONTROL_RADIO_IP)) << "the radio buttons always are";
        }
    }
    ConnectionChoice connection = ChoiceWithEveryControlFilled();
    // A valid choice is made first, so that the unknown interface 5 has something to leave
    // untouched: it returns 0, and choice and connection stay at the parallel port.
    connection.OnInterface(2);
    EXPECT_EQ(connection.OnInterface(5), 0) << "no such interface";
    EXPECT_EQ(connection.Controls().interfaceChoice, 2);
    EXPECT_EQ(connection.Current().portType, PORT_LPT);
}

// A change inside a list reaches the connection at the next ReadConnectionControls, and only
// from the list of the interface in use.
TEST_F(ConnectionChoiceTest, ReadConnectionControlsTakesOnlyTheInterfaceInUse) {
    ConnectionChoice connection = ChoiceWithEveryControlFilled();
    connection.OnInterface(0);
    connection.OnSelchangeDriver("label_usb");
    EXPECT_EQ(connection.Current().portName, "label_net") << "not at once";
    // The port to close is still that of "label_net", the printer in use, not that of the printer
    // just selected in the list. Were it to follow the selection at once, the wrong kind of port
    // would be closed.
    EXPECT_EQ(connection.PortTypeToClose(), PORT_NET);
    // A change in a list that is not in use. It must not reach the connection when the controls
    // are read.
    connection.Controls().PortName(PORT_COM) = "/dev/ttyS9";
    connection.ReadConnectionControls();
    EXPECT_EQ(connection.Current().portType, PORT_PRT);
    EXPECT_EQ(connection.Current().portName, "label_usb");
    // Reading the controls also looks up the kind of the new printer, so DriverPortType and
    // PortTypeToClose move from PORT_NET to PORT_USB together with the name.
    EXPECT_EQ(connection.DriverPortType(), PORT_USB);
    EXPECT_EQ(connection.PortTypeToClose(), PORT_USB);

    connection.OnInterface(4);
    connection.Controls().PortName(PORT_NET) = "10.0.0.8";
    connection.Controls().portNumber = "6101";
    connection.Controls().PortName(PORT_USB) = "/dev/usb/lp9";
    connection.ReadConnectionControls();
    EXPECT_EQ(connection.Current().portName, "10.0.0.8");
    EXPECT_EQ(connection.Current().portNumber, "6101");
    // For an interface other than the driver, the port to close is the connection's own type. No
    // printer is looked up.
    EXPECT_EQ(connection.PortTypeToClose(), PORT_NET);
}

TEST_F(ConnectionChoiceTest, SelectionChangesShowTheDetailAndTheTooltips) {
    // Nothing is filled here, so the handlers meet empty lists and must leave detail and tooltips
    // empty.
    ConnectionChoice empty;
    empty.OnSelchangeDriver("gone");
    empty.OnSelchangeCom("/dev/ttyS0");
    EXPECT_EQ(empty.Controls().printerDetail, "");
    EXPECT_EQ(empty.Controls().Tooltip(PORT_PRT), "") << "no printer-port table, no tip";
    EXPECT_EQ(empty.Controls().Tooltip(PORT_COM), "") << "an empty list, no tip";

    ConnectionChoice connection;
    connection.FillPortLists(m_roots);
    connection.FillPrinterList(Printers({"label_net", "label_usb"}));
    // Filling the list already chooses its first entry and shows that printer's detail, before any
    // selection handler has run.
    EXPECT_EQ(connection.Controls().printerDetail, "detail of label_net");
    connection.OnSelchangeDriver("label_usb");
    EXPECT_EQ(connection.Controls().printerDetail, "detail of label_usb");
    EXPECT_EQ(connection.Controls().Tooltip(PORT_PRT), "label_usb");
    connection.OnSelchangeCom(m_roots.dev + "/ttyS1");
    EXPECT_EQ(connection.Controls().PortName(PORT_COM), m_roots.dev + "/ttyS1");
    EXPECT_EQ(connection.Controls().Tooltip(PORT_COM), m_roots.dev + "/ttyS1");
}

}  // namespace
}  // namespace corvane
