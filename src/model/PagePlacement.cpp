#include "model/PagePlacement.h"

#include <algorithm>
#include <map>
#include <utility>

namespace corvane {

namespace {
using enum PageColumn;
}

// clang-format off
constexpr std::array<GroupBoxPlacement, 6> StandardGroupBoxes{{
    {1100, "Global Config"},
    {1200, "Page Setup"},
    {1300, "System Setup"},
    {1400, "After Print Setup"},
    {1600, "Interface Menu"},
    {1500, "Option Interface Menu"},
}};

constexpr std::array<GroupBoxPlacement, 1> AdvancedGroupBoxes{{
    {2001, "Factory Mode"},
}};

// Columns: group box, column, top, own line | check box, value list, edit box, up-down,
// unit list, IP address box, unit label.
constexpr std::array<RowPlacement, STANDARD_ROW_COUNT> StandardPlacement{{
    {1100, Left, 14, false, 1101, 1102, 0, 0, 0, 0, 0},  // 0 Config Set
    {1200, Left, 41, false, 1201, 1221, 0, 0, 0, 0, 0},  // 1 Print Speed
    {1200, Left, 55, false, 1202, 0, 1229, 1239, 0, 0, 0},  // 2 Print Darkness
    {1200, Left, 69, false, 1203, 0, 1230, 1240, 0, 0, 0},  // 3 Darkness Adjust
    {1200, Left, 83, false, 1204, 1222, 0, 0, 0, 0, 0},  // 4 Print Method
    {1200, Left, 97, false, 1205, 1223, 0, 0, 0, 0, 0},  // 5 Ribbon Winding Direction
    {1200, Left, 111, false, 1206, 0, 1231, 0, 1243, 0, 0},  // 6 Continuous Media Length
    {1200, Left, 125, false, 1207, 0, 1232, 0, 1244, 0, 0},  // 7 Vertical Position
    {1200, Left, 139, false, 1208, 0, 1233, 0, 1245, 0, 0},  // 8 Horizontal Shift
    {1200, Left, 153, false, 1209, 0, 1234, 0, 1246, 0, 0},  // 9 Vertical Image Shift
    {1200, Left, 167, false, 1210, 0, 1235, 1241, 0, 0, 1219},  // 10 Vertical Image Shift
    {1200, Right, 41, false, 1211, 0, 1236, 1242, 0, 0, 1220},  // 11 Auto Side Shift
    {1200, Right, 55, false, 1212, 1224, 0, 0, 0, 0, 0},  // 12 Sensor Select
    {1200, Right, 69, false, 1213, 1225, 0, 0, 0, 0, 0},  // 13 Media Sensor
    {1200, Right, 111, false, 1214, 1226, 0, 0, 0, 0, 0},  // 14 Small Media Adjustment
    {1200, Right, 125, false, 1215, 0, 1237, 0, 1247, 0, 0},  // 15 Small Media Length
    {1200, Right, 139, false, 1216, 1227, 0, 0, 0, 0, 0},  // 16 Symbol Set
    {1200, Right, 83, false, 1217, 1228, 0, 0, 0, 0, 0},  // 17 Top Form Sensor
    {1200, Right, 97, false, 1218, 0, 1238, 0, 1248, 0, 0},  // 18 Top Form Length
    {1300, Left, 199, false, 1301, 0, 1336, 0, 0, 0, 1319},  // 19 Sensor Level
    {1300, Left, 213, false, 1302, 0, 1337, 0, 0, 0, 1320},  // 20 Paper End Level
    {1300, Left, 227, false, 1303, 1322, 0, 0, 0, 0, 0},  // 21 Error Reporting
    {1300, Left, 241, false, 1304, 1323, 0, 0, 0, 0, 0},  // 22 Cover Open Sensor
    {1300, Left, 255, false, 1305, 1324, 0, 0, 0, 0, 0},  // 23 Buzzer Select
    {1300, Left, 269, false, 1306, 1325, 0, 0, 0, 0, 0},  // 24 Metric/Inch
    {1300, Left, 283, false, 1307, 0, 1338, 0, 1341, 0, 0},  // 25 Max Media Length
    {1300, Left, 297, false, 1308, 1326, 0, 0, 0, 0, 0},  // 26 Settings Lock
    {1300, Left, 312, false, 1309, 1327, 0, 0, 0, 0, 0},  // 27 Keyboard Lock
    {1300, Right, 199, false, 1310, 1328, 0, 0, 0, 0, 0},  // 28 Standby Mode
    {1300, Right, 213, false, 1311, 0, 1339, 1340, 0, 0, 1321},  // 29 Standby Timer
    {1300, Right, 227, false, 1312, 1329, 0, 0, 0, 0, 0},  // 30 PNE Status
    {1300, Right, 241, false, 1313, 1330, 0, 0, 0, 0, 0},  // 31 PNE Alarm
    {1300, Right, 255, false, 1314, 1331, 0, 0, 0, 0, 0},  // 32 Control Code
    {1300, Right, 269, false, 1315, 1332, 0, 0, 0, 0, 0},  // 33 Emulation Select
    {1300, Right, 283, false, 1316, 1333, 0, 0, 0, 0, 0},  // 34 Emulation Auto Detect
    {1300, Right, 297, false, 1317, 1334, 0, 0, 0, 0, 0},  // 35 Media Power Up
    {1300, Right, 311, false, 1318, 1335, 0, 0, 0, 0, 0},  // 36 CI Lock
    {1400, Left, 340, false, 1401, 1414, 0, 0, 0, 0, 0},  // 37 Auto Configure
    {1400, Left, 354, false, 1402, 1415, 0, 0, 0, 0, 0},  // 38 Function Select
    {1400, Left, 368, false, 1403, 1416, 0, 0, 0, 0, 0},  // 39 Cutter Type
    {1400, Left, 382, false, 1404, 1417, 0, 0, 0, 0, 0},  // 40 Cutter Action
    {1400, Left, 396, false, 1405, 1418, 0, 0, 0, 0, 0},  // 41 Rewinder Auto Online
    {1400, Left, 410, false, 1406, 0, 1421, 1425, 0, 0, 1412},  // 42 Rewinder Auto Online Delay
    {1400, Right, 340, false, 1407, 0, 1422, 1426, 0, 0, 0},  // 43 Rewinder Torque
    {1400, Right, 354, false, 1408, 0, 1423, 0, 0, 0, 1413},  // 44 Peel Wait Delay
    {1400, Right, 368, false, 1409, 0, 1424, 0, 1427, 0, 0},  // 45 Paper Position
    {1400, Right, 382, false, 1410, 1419, 0, 0, 0, 0, 0},  // 46 Mode/Repeat Key
    {1400, Right, 396, false, 1411, 1420, 0, 0, 0, 0, 0},  // 47 Menu Key Action
    {1600, Left, 441, false, 1601, 1618, 0, 0, 0, 0, 0},  // 48 USB Device Class
    {1600, Left, 455, false, 1602, 1619, 0, 0, 0, 0, 0},  // 49 USB VCOM Protocol
    {1600, Left, 469, false, 1603, 1620, 0, 0, 0, 0, 0},  // 50 USB 2.0 Hi Speed
    {1600, Left, 484, false, 1604, 0, 0, 0, 0, 1626, 0},  // 51 IPv4 Address
    {1600, Left, 498, false, 1605, 0, 0, 0, 0, 1627, 0},  // 52 IPv4 Subnet Mask
    {1600, Left, 512, false, 1606, 0, 0, 0, 0, 1628, 0},  // 53 IPv4 Gateway
    {1600, Left, 525, false, 1607, 1621, 0, 0, 0, 0, 0},  // 54 IPv4 DHCP
    {1600, Left, 538, true, 1608, 0, 1629, 0, 0, 0, 0},  // 55 Host Name
    {1600, Left, 566, false, 1609, 0, 1630, 0, 0, 0, 0},  // 56 Port Number
    {1600, Right, 441, false, 1610, 0, 1631, 1636, 0, 0, 1635},  // 57 Timeout
    {1600, Right, 456, false, 1611, 1622, 0, 0, 0, 0, 0},  // 58 Action At Timeout
    {1600, Right, 470, false, 1612, 1623, 0, 0, 0, 0, 0},  // 59 Transmits Buffered Data
    {1600, Right, 484, false, 1613, 1624, 0, 0, 0, 0, 0},  // 60 IPv6
    {1600, Right, 498, false, 1614, 1625, 0, 0, 0, 0, 0},  // 61 Fixed IPv6 Address
    {1600, Right, 512, true, 1615, 0, 1632, 0, 0, 0, 0},  // 62 IPv6 Address
    {1600, Right, 539, false, 1616, 0, 1633, 0, 0, 0, 0},  // 63 IPv6 Prefix Length
    {1600, Right, 552, true, 1617, 0, 1634, 0, 0, 0, 0},  // 64 IPv6 Gateway
    {1500, Left, 599, false, 1501, 1529, 0, 0, 0, 0, 0},  // 65 RS-232C Baud Rate
    {1500, Left, 613, false, 1502, 1530, 0, 0, 0, 0, 0},  // 66 RS-232C Parity
    {1500, Left, 627, false, 1503, 1531, 0, 0, 0, 0, 0},  // 67 RS-232C Length
    {1500, Left, 641, false, 1504, 1532, 0, 0, 0, 0, 0},  // 68 RS-232C Stop Bit
    {1500, Left, 655, false, 1505, 1533, 0, 0, 0, 0, 0},  // 69 RS-232C X-ON
    {1500, Left, 669, false, 1506, 1534, 0, 0, 0, 0, 0},  // 70 IEEE 1284
    {1500, Left, 683, false, 1507, 1535, 0, 0, 0, 0, 0},  // 71 Web Monitor
    {1500, Left, 698, false, 1508, 0, 0, 0, 0, 1554, 0},  // 72 Network Address
    {1500, Left, 712, false, 1509, 0, 0, 0, 0, 1555, 0},  // 73 Subnet Mask
    {1500, Left, 726, false, 1510, 0, 0, 0, 0, 1556, 0},  // 74 Gateway Address
    {1500, Left, 740, false, 1511, 1536, 0, 0, 0, 0, 0},  // 75 BOOTP
    {1500, Left, 754, false, 1512, 1537, 0, 0, 0, 0, 0},  // 76 DHCP
    {1500, Right, 599, false, 1513, 1538, 0, 0, 0, 0, 0},  // 77 WLAN Mode
    {1500, Right, 613, false, 1514, 0, 1544, 1557, 0, 0, 0},  // 78 WLAN Channel
    {1500, Right, 627, false, 1515, 0, 1545, 0, 0, 0, 0},  // 79 WLAN SSID
    {1500, Right, 641, false, 1516, 1539, 0, 0, 0, 0, 0},  // 80 WLAN Encryption
    {1500, Right, 655, false, 1517, 1540, 0, 0, 0, 0, 0},  // 81 WLAN WEP Key ID
    {1500, Right, 669, false, 1518, 0, 1546, 0, 0, 0, 0},  // 82 WLAN WEP Key 1
    {1500, Right, 683, false, 1519, 0, 1547, 0, 0, 0, 0},  // 83 WLAN WEP Key 2
    {1500, Right, 697, false, 1520, 0, 1548, 0, 0, 0, 0},  // 84 WLAN WEP Key 3
    {1500, Right, 711, false, 1521, 0, 1549, 0, 0, 0, 0},  // 85 WLAN WEP Key 4
    {1500, Right, 725, false, 1522, 0, 1550, 0, 0, 0, 0},  // 86 WLAN PSK
    {1500, Right, 739, false, 1523, 1541, 0, 0, 0, 0, 0},  // 87 EAP Authentication
    {1500, Right, 753, false, 1524, 0, 1551, 0, 0, 0, 0},  // 88 EAP User Name
    {1500, Right, 767, false, 1525, 0, 1552, 0, 0, 0, 0},  // 89 EAP Password
    {1500, Right, 781, false, 1526, 1542, 0, 0, 0, 0, 0},  // 90 EAP PEAP/FAST Option
    {1500, Right, 795, false, 1527, 1543, 0, 0, 0, 0, 0},  // 91 EAP Inner Authentication
    {1500, Right, 809, false, 1528, 0, 1553, 0, 0, 0, 0},  // 92 EAP Anonymous Name
}};

constexpr std::array<RowPlacement, ADVANCED_ROW_COUNT> AdvancedPlacement{{
    {2001, Left, 14, false, 2002, 0, 2099, 2086, 0, 0, 2044},  // 0 Through Sensor Position
    {2001, Left, 28, false, 2003, 0, 2100, 2087, 0, 0, 2045},  // 1 Reflect Sensor Position
    {2001, Left, 42, false, 2004, 0, 2101, 2088, 0, 0, 2046},  // 2 Fix Through Sensor Position
    {2001, Left, 56, false, 2005, 0, 2102, 2089, 0, 0, 2047},  // 3 Fix Reflect Sensor Position
    {2001, Left, 70, false, 2006, 0, 2103, 2090, 0, 0, 2048},  // 4 Adj Through Sensor Position
    {2001, Left, 84, false, 2007, 0, 2104, 2091, 0, 0, 2049},  // 5 Adj Reflect Sensor Position
    {2001, Left, 98, false, 2008, 0, 2105, 2092, 0, 0, 2050},  // 6 Machine Tear Position
    {2001, Left, 112, false, 2009, 0, 2106, 2093, 0, 0, 2051},  // 7 Machine Cut Position
    {2001, Left, 126, false, 2010, 0, 2107, 2094, 0, 0, 2052},  // 8 Machine Peel Position
    {2001, Left, 140, false, 2011, 0, 2108, 2095, 0, 0, 2053},  // 9 Machine Horizontal Position
    {2001, Left, 154, false, 2012, 2070, 0, 0, 0, 0, 0},  // 10 AutoCal Mode
    {2001, Left, 168, false, 2013, 0, 2109, 0, 0, 0, 2054},  // 11 See Through Sensor
    {2001, Left, 182, false, 2014, 0, 2110, 0, 0, 0, 2055},  // 12 Reflect Sensor
    {2001, Left, 196, false, 2015, 0, 2111, 0, 0, 0, 2056},  // 13 Fix Through Sensor
    {2001, Left, 210, false, 2016, 0, 2112, 0, 0, 0, 2057},  // 14 Fix Reflect Sensor
    {2001, Left, 224, false, 2017, 0, 2113, 0, 0, 0, 2058},  // 15 Adj Through Sensor
    {2001, Left, 238, false, 2018, 0, 2114, 0, 0, 0, 2059},  // 16 Adj Reflect Sensor
    {2001, Left, 252, false, 2019, 2071, 0, 0, 0, 0, 0},  // 17 See Through Sensitivity
    {2001, Left, 266, false, 2020, 2072, 0, 0, 0, 0, 0},  // 18 Reflect Sensitivity
    {2001, Left, 280, false, 2021, 2073, 0, 0, 0, 0, 0},  // 19 Fix Reflect Sensitivity
    {2001, Left, 294, false, 2022, 0, 2115, 0, 0, 0, 2060},  // 20 Through Cal Level
    {2001, Left, 308, false, 2023, 0, 2116, 0, 0, 0, 2061},  // 21 Reflect Cal Level
    {2001, Left, 322, false, 2024, 0, 2117, 0, 0, 0, 2062},  // 22 SensNone Cal Level
    {2001, Left, 336, false, 2025, 0, 2118, 0, 0, 0, 2063},  // 23 Fix Through Cal Level
    {2001, Right, 15, false, 2026, 0, 2119, 0, 0, 0, 2064},  // 24 Fix Reflect Cal Level
    {2001, Right, 29, false, 2027, 0, 2120, 0, 0, 0, 2065},  // 25 Fix SensNone Cal Level
    {2001, Right, 43, false, 2028, 0, 2121, 0, 0, 0, 2066},  // 26 Adj Through Cal Level
    {2001, Right, 57, false, 2029, 0, 2122, 0, 0, 0, 2067},  // 27 Adj Reflect Cal Level
    {2001, Right, 71, false, 2030, 0, 2123, 0, 0, 0, 2068},  // 28 Adj SensNone Cal Level
    {2001, Right, 85, false, 2031, 2074, 0, 0, 0, 0, 0},  // 29 Darkness Rate
    {2001, Right, 99, false, 2032, 2075, 0, 0, 0, 0, 0},  // 30 Double Heat
    {2001, Right, 112, false, 2128, 0, 2138, 0, 0, 0, 2129},  // 31 TT Hot Heatrate Adjust
    {2001, Right, 125, false, 2130, 0, 2140, 0, 0, 0, 2131},  // 32 TT Cold Heatrate Adjust
    {2001, Right, 138, false, 2132, 0, 2142, 0, 0, 0, 2133},  // 33 DT Hot Heatrate Adjust
    {2001, Right, 152, false, 2134, 0, 2144, 0, 0, 0, 2135},  // 34 DT Cold Heatrate Adjust
    {2001, Right, 167, false, 2033, 2076, 0, 0, 0, 0, 0},  // 35 PowerOn Head Check
    {2001, Right, 181, false, 2034, 2077, 2124, 2096, 0, 0, 0},  // 36 Head Check Start Position
    {2001, Right, 195, false, 2035, 2078, 2125, 2097, 0, 0, 0},  // 37 Head Check Stop Position
    {2001, Right, 209, false, 2036, 2079, 0, 0, 0, 0, 0},  // 38 Ribbon End Detection
    {2001, Right, 223, false, 2037, 2080, 0, 0, 0, 0, 0},  // 39 Parallel Error Output
    {2001, Right, 237, false, 2038, 2081, 0, 0, 0, 0, 0},  // 40 Top Form Sensing
    {2001, Right, 251, true, 2039, 2082, 2126, 0, 0, 0, 0},  // 41 USB Serial Number
    {2001, Right, 279, false, 2040, 2083, 0, 0, 0, 0, 0},  // 42 Auto Exec Print
    {2001, Right, 293, false, 2041, 2084, 0, 0, 0, 0, 0},  // 43 Config Print Layout
    {2001, Right, 307, false, 2042, 0, 2127, 2098, 0, 0, 2069},  // 44 Head Clean Message
    {2001, Right, 321, false, 2043, 2085, 0, 0, 0, 0, 0},  // 45 Print Preference
}};
// clang-format on

// A missing line would leave a row without a check box at the end of the table.
constexpr bool EveryRowHasACheckBox(std::span<const RowPlacement> placement) {
    return std::all_of(placement.begin(), placement.end(),
                       [](const RowPlacement& row) { return row.checkBox != NO_CONTROL; });
}
static_assert(EveryRowHasACheckBox(StandardPlacement) && EveryRowHasACheckBox(AdvancedPlacement));

std::vector<int> PlacementLines(std::span<const RowPlacement> placement) {
    std::vector<size_t> order(placement.size());
    for (size_t r = 0; r < order.size(); ++r) order[r] = r;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return placement[a].top < placement[b].top; });
    std::map<std::pair<int16_t, PageColumn>, int> nextLine;
    std::vector<int> lines(placement.size());
    for (const size_t r : order) {
        int& line = nextLine[{placement[r].groupBox, placement[r].column}];
        lines[r] = line;
        line += placement[r].ownLine ? 2 : 1;
    }
    return lines;
}

}  // namespace corvane
