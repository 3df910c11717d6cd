#include "model/ConfigCatalogue.h"
#include "model/EntryNumbers.h"
#include "model/PagePlacement.h"
#include "model/PageRows.h"

namespace corvane {

namespace {
using enum ListTarget;
using enum PageColumn;
}  // namespace

// Each row names its entry, its controls, its model data and where it stands; what a row does
// not name is absent (no list, no edit box, 0, every model's default position 0 or text empty).
// IP address rows have no default (restore sets 0.0.0.0).
// clang-format off
constexpr std::array<PageRow, STANDARD_ROW_COUNT> StandardRows{{
    {.entry = GLOBAL_CONFIG_ENTRY, .valueList = 0,  // 0
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1100, .column = Left, .top = 14, .checkBox = 1101, .valueList = 1102}},
    {.entry = PRINT_SPEED_ENTRY, .valueList = 1,  // 1
     .defaultChoice = ByModel<int32_t>({4, 4, 2, 2, 2, 2, 5, 5, 4, 4, 4, 4}), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Left, .top = 41, .checkBox = 1201, .valueList = 1221}},
    {.entry = PRINT_DARKNESS_ENTRY, .upDown = true, .editBox = true, .textLimit = 2,  // 2
     .rangeMinimum = 0, .rangeMaximum = 30, .defaultText = ByModel<RowText>({"10", "10", "10", "10", "10", "10", "12", "12", "10", "10", "10", "10"}), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Left, .top = 55, .checkBox = 1202, .editBox = 1229, .upDown = 1239}},
    {.entry = DARKNESS_ADJUST_ENTRY, .upDown = true, .editBox = true, .textLimit = 3,  // 3
     .rangeMinimum = -10, .rangeMaximum = 10, .defaultText = EveryModelText("0"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Left, .top = 69, .checkBox = 1203, .editBox = 1230, .upDown = 1240}},
    {.entry = PRINT_METHOD_ENTRY, .valueList = 2,  // 4
     .defaultChoice = ByModel<int32_t>({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}), .available = FamiliesOf({LP_300, LP_400, LP_350, LP_500}),
     .placement = {.groupBox = 1200, .column = Left, .top = 83, .checkBox = 1204, .valueList = 1222}},
    {.entry = RIBBON_WINDING_DIRECTION_ENTRY, .valueList = 3,  // 5
     .available = FamiliesOf({LP_300, LP_350}),
     .placement = {.groupBox = 1200, .column = Left, .top = 97, .checkBox = 1205, .valueList = 1223}},
    {.entry = CONTINUOUS_MEDIA_LENGTH_ENTRY, .unitList = 4, .editBox = true, .textLimit = 5,  // 6
     .defaultText = EveryModelText("4.00"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Left, .top = 111, .checkBox = 1206, .editBox = 1231, .unitList = 1243}},
    {.entry = VERTICAL_POSITION_ENTRY, .unitList = 5, .editBox = true, .textLimit = 5,  // 7
     .defaultText = EveryModelText("0.00"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Left, .top = 125, .checkBox = 1207, .editBox = 1232, .unitList = 1244}},
    {.entry = HORIZONTAL_SHIFT_ENTRY, .unitList = 6, .editBox = true, .textLimit = 5,  // 8
     .defaultText = EveryModelText("0.00"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Left, .top = 139, .checkBox = 1208, .editBox = 1233, .unitList = 1245}},
    {.entry = VERTICAL_IMAGE_SHIFT_ENTRY, .unitList = 7, .editBox = true, .textLimit = 5,  // 9
     .defaultText = ByModel<RowText>({"0.00", "", "0.00", "", "0.00", "", "0.00", "", "0.00", "", "0.00", ""}), .available = NATIVE_MODELS,
     .placement = {.groupBox = 1200, .column = Left, .top = 153, .checkBox = 1209, .editBox = 1234, .unitList = 1246}},
    {.entry = VERTICAL_IMAGE_SHIFT_DOTS_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "DOTS",  // 10
     .rangeMinimum = -120, .rangeMaximum = 120, .defaultText = ByModel<RowText>({"", "000", "", "000", "", "000", "", "000", "", "000", "", "000"}), .available = EMULATION_MODELS,
     .placement = {.groupBox = 1200, .column = Left, .top = 167, .checkBox = 1210, .editBox = 1235, .upDown = 1241, .unitLabel = 1219}},
    {.entry = AUTO_SIDE_SHIFT_ENTRY, .upDown = true, .editBox = true, .textLimit = 2, .fixedUnitLabel = "DOTS",  // 11
     .rangeMinimum = 0, .rangeMaximum = 15, .defaultText = ByModel<RowText>({"0", "0", "", "", "", "", "", "", "0", "0", "0", "0"}), .available = FamiliesOf({LP_100, LP_350, LP_500}),
     .placement = {.groupBox = 1200, .column = Right, .top = 41, .checkBox = 1211, .editBox = 1236, .upDown = 1242, .unitLabel = 1220}},
    {.entry = SENSOR_SELECT_ENTRY, .valueList = 8,  // 12
     .defaultChoice = EveryModelChoice(1), .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 1200, .column = Right, .top = 55, .checkBox = 1212, .valueList = 1224}},
    {.entry = MEDIA_SENSOR_ENTRY, .valueList = 9,  // 13
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Right, .top = 69, .checkBox = 1213, .valueList = 1225}},
    {.entry = SMALL_MEDIA_ADJUSTMENT_ENTRY, .valueList = 12,  // 14
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Right, .top = 111, .checkBox = 1214, .valueList = 1226}},
    {.entry = SMALL_MEDIA_LENGTH_ENTRY, .unitList = 13, .editBox = true, .textLimit = 4,  // 15
     .defaultText = EveryModelText("1.00"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Right, .top = 125, .checkBox = 1215, .editBox = 1237, .unitList = 1247}},
    {.entry = SYMBOL_SET_ENTRY, .valueList = 14,  // 16
     .defaultChoice = EveryModelChoice(29), .available = EVERY_MODEL,
     .placement = {.groupBox = 1200, .column = Right, .top = 139, .checkBox = 1216, .valueList = 1227}},
    {.entry = TOP_FORM_SENSOR_ENTRY, .valueList = 10,  // 17
     .available = ModelsOf({LP_100}), .offInEnglishUi = 1,
     .placement = {.groupBox = 1200, .column = Right, .top = 83, .checkBox = 1217, .valueList = 1228}},
    {.entry = TOP_FORM_LENGTH_ENTRY, .unitList = 11, .editBox = true, .textLimit = 5,  // 18
     .defaultText = ByModel<RowText>({"1.38", "", "", "", "", "", "", "", "", "", "", ""}), .available = ModelsOf({LP_100}), .offInEnglishUi = 1,
     .placement = {.groupBox = 1200, .column = Right, .top = 97, .checkBox = 1218, .editBox = 1238, .unitList = 1248}},
    {.entry = SENSOR_LEVEL_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "V",  // 19
     .defaultText = EveryModelText("1.5"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 199, .checkBox = 1301, .editBox = 1336, .unitLabel = 1319}},
    {.entry = PAPER_END_LEVEL_ENTRY, .editBox = true, .textLimit = 4, .fixedUnitLabel = "V",  // 20
     .defaultText = EveryModelText("2.80"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 213, .checkBox = 1302, .editBox = 1337, .unitLabel = 1320}},
    {.entry = ERROR_REPORTING_ENTRY, .valueList = 15,  // 21
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 227, .checkBox = 1303, .valueList = 1322}},
    {.entry = COVER_OPEN_SENSOR_ENTRY, .valueList = 16,  // 22
     .available = FamiliesOf({LP_400}),
     .placement = {.groupBox = 1300, .column = Left, .top = 241, .checkBox = 1304, .valueList = 1323}},
    {.entry = BUZZER_SELECT_ENTRY, .valueList = 17,  // 23
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 255, .checkBox = 1305, .valueList = 1324}},
    {.entry = METRIC_INCH_ENTRY, .valueList = 18,  // 24
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 269, .checkBox = 1306, .valueList = 1325}},
    {.entry = MAX_MEDIA_LENGTH_ENTRY, .unitList = 19, .editBox = true, .textLimit = 6,  // 25
     .defaultText = EveryModelText("10.00"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 283, .checkBox = 1307, .editBox = 1338, .unitList = 1341}},
    {.entry = SETTINGS_LOCK_ENTRY, .valueList = 20,  // 26
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 297, .checkBox = 1308, .valueList = 1326}},
    {.entry = KEYBOARD_LOCK_ENTRY, .valueList = 21,  // 27
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Left, .top = 312, .checkBox = 1309, .valueList = 1327}},
    {.entry = STANDBY_MODE_ENTRY, .valueList = 22,  // 28
     .defaultChoice = EveryModelChoice(1), .available = NO_MODEL,
     .placement = {.groupBox = 1300, .column = Right, .top = 199, .checkBox = 1310, .valueList = 1328}},
    {.entry = STANDBY_TIMER_ENTRY, .upDown = true, .editBox = true, .textLimit = 4, .fixedUnitLabel = "MIN",  // 29
     .rangeMinimum = 1, .rangeMaximum = 99, .defaultText = ByModel<RowText>({"5", "5", "", "", "", "", "", "", "5", "5", "5", "5"}), .available = FamiliesOf({LP_100, LP_350, LP_500}),
     .placement = {.groupBox = 1300, .column = Right, .top = 213, .checkBox = 1311, .editBox = 1339, .upDown = 1340, .unitLabel = 1321}},
    {.entry = PAPER_NEAR_END_STATUS_ENTRY, .valueList = 23,  // 30
     .defaultChoice = EveryModelChoice(1), .available = FamiliesOf({LP_350}),
     .placement = {.groupBox = 1300, .column = Right, .top = 227, .checkBox = 1312, .valueList = 1329}},
    {.entry = PAPER_NEAR_END_ALARM_ENTRY, .valueList = 24,  // 31
     .available = FamiliesOf({LP_350}),
     .placement = {.groupBox = 1300, .column = Right, .top = 241, .checkBox = 1313, .valueList = 1330}},
    {.entry = CONTROL_CODE_ENTRY, .valueList = 25,  // 32
     .available = NATIVE_MODELS,
     .placement = {.groupBox = 1300, .column = Right, .top = 255, .checkBox = 1314, .valueList = 1331}},
    {.entry = EMULATION_SELECT_ENTRY, .valueList = 26,  // 33
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Right, .top = 269, .checkBox = 1315, .valueList = 1332}},
    {.entry = EMULATION_AUTO_DETECT_ENTRY, .valueList = 27,  // 34
     .defaultChoice = EveryModelChoice(2), .available = EVERY_MODEL,
     .placement = {.groupBox = 1300, .column = Right, .top = 283, .checkBox = 1316, .valueList = 1333}},
    {.entry = MEDIA_POWER_UP_ENTRY, .valueList = 28,  // 35
     .available = EMULATION_MODELS,
     .placement = {.groupBox = 1300, .column = Right, .top = 297, .checkBox = 1317, .valueList = 1334}},
    {.entry = CI_LOCK_ENTRY, .valueList = 29,  // 36
     .available = EMULATION_MODELS,
     .placement = {.groupBox = 1300, .column = Right, .top = 311, .checkBox = 1318, .valueList = 1335}},
    {.entry = AUTOCONFIGURE_ENTRY, .valueList = 30,  // 37
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1400, .column = Left, .top = 340, .checkBox = 1401, .valueList = 1414}},
    {.entry = FUNCTION_SELECT_ENTRY, .valueList = 31,  // 38
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1400, .column = Left, .top = 354, .checkBox = 1402, .valueList = 1415}},
    {.entry = CUTTER_TYPE_ENTRY, .valueList = 32,  // 39
     .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 1400, .column = Left, .top = 368, .checkBox = 1403, .valueList = 1416}},
    {.entry = CUTTER_ACTION_ENTRY, .valueList = 33,  // 40
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1400, .column = Left, .top = 382, .checkBox = 1404, .valueList = 1417}},
    {.entry = REWINDER_AUTO_ONLINE_ENTRY, .valueList = 34,  // 41
     .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 1400, .column = Left, .top = 396, .checkBox = 1405, .valueList = 1418}},
    {.entry = REWINDER_AUTO_ONLINE_DELAY_ENTRY, .upDown = true, .editBox = true, .textLimit = 2, .fixedUnitLabel = "SEC",  // 42
     .rangeMinimum = 1, .rangeMaximum = 10, .defaultText = ByModel<RowText>({"", "", "", "", "", "", "2", "2", "", "", "2", "2"}), .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 1400, .column = Left, .top = 410, .checkBox = 1406, .editBox = 1421, .upDown = 1425, .unitLabel = 1412}},
    {.entry = REWINDER_TORQUE_ENTRY, .upDown = true, .editBox = true, .textLimit = 1,  // 43
     .rangeMinimum = 1, .rangeMaximum = 7, .defaultText = ByModel<RowText>({"", "", "", "", "", "", "4", "4", "", "", "4", "4"}), .available = FamiliesOf({LP_400, LP_500}),
     .placement = {.groupBox = 1400, .column = Right, .top = 340, .checkBox = 1407, .editBox = 1422, .upDown = 1426}},
    {.entry = PEEL_WAIT_DELAY_ENTRY, .editBox = true, .textLimit = 3, .fixedUnitLabel = "SEC",  // 44
     .defaultText = ByModel<RowText>({"0.1", "0.1", "", "", "", "", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}), .available = FamiliesOf({LP_100, LP_400, LP_350, LP_500}),
     .placement = {.groupBox = 1400, .column = Right, .top = 354, .checkBox = 1408, .editBox = 1423, .unitLabel = 1413}},
    {.entry = PAPER_POSITION_ENTRY, .unitList = 35, .editBox = true, .textLimit = 5,  // 45
     .defaultText = EveryModelText("0.00"), .available = EVERY_MODEL,
     .placement = {.groupBox = 1400, .column = Right, .top = 368, .checkBox = 1409, .editBox = 1424, .unitList = 1427}},
    {.entry = MODE_REPEAT_KEY_ENTRY, .valueList = 36,  // 46
     .defaultChoice = EveryModelChoice(2), .available = FamiliesOf({LP_200, LP_300, LP_350}),
     .placement = {.groupBox = 1400, .column = Right, .top = 382, .checkBox = 1410, .valueList = 1419}},
    {.entry = MENU_KEY_ACTION_ENTRY, .valueList = 37,  // 47
     .defaultChoice = EveryModelChoice(2), .available = FamiliesOf({LP_100, LP_400, LP_500}),
     .placement = {.groupBox = 1400, .column = Right, .top = 396, .checkBox = 1411, .valueList = 1420}},
    {.entry = USB_DEVICE_CLASS_ENTRY, .valueList = 38,  // 48
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1600, .column = Left, .top = 441, .checkBox = 1601, .valueList = 1618}},
    {.entry = USB_VCOM_PROTOCOL_ENTRY, .valueList = 39,  // 49
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1600, .column = Left, .top = 455, .checkBox = 1602, .valueList = 1619}},
    {.entry = USB_2_HIGH_SPEED_ENTRY, .valueList = 40,  // 50
     .defaultChoice = EveryModelChoice(1), .available = FamiliesOf({LP_350, LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 469, .checkBox = 1603, .valueList = 1620}},
    {.entry = IPV4_ADDRESS_ENTRY, .ipAddressBox = true,  // 51
     .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 484, .checkBox = 1604, .ipAddressBox = 1626}},
    {.entry = IPV4_SUBNET_MASK_ENTRY, .ipAddressBox = true,  // 52
     .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 498, .checkBox = 1605, .ipAddressBox = 1627}},
    {.entry = IPV4_GATEWAY_ENTRY, .ipAddressBox = true,  // 53
     .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 512, .checkBox = 1606, .ipAddressBox = 1628}},
    {.entry = IPV4_DHCP_ENTRY, .valueList = 41,  // 54
     .defaultChoice = EveryModelChoice(1), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 525, .checkBox = 1607, .valueList = 1621}},
    {.entry = HOST_NAME_ENTRY, .editBox = true, .textLimit = 31,  // 55
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "LP-520 Print Server", "LP-520z Print Server"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 538, .ownLine = true, .checkBox = 1608, .editBox = 1629}},
    {.entry = PORT_NUMBER_ENTRY, .editBox = true, .textLimit = 4,  // 56
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "9100", "9100"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Left, .top = 566, .checkBox = 1609, .editBox = 1630}},
    {.entry = TIMEOUT_ENTRY, .upDown = true, .editBox = true, .textLimit = 3, .fixedUnitLabel = "SEC",  // 57
     .rangeMinimum = 0, .rangeMaximum = 300, .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "60", "60"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 441, .checkBox = 1610, .editBox = 1631, .upDown = 1636, .unitLabel = 1635}},
    {.entry = TIMEOUT_ACTION_ENTRY, .valueList = 42,  // 58
     .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 456, .checkBox = 1611, .valueList = 1622}},
    {.entry = SEND_BUFFER_DATA_ENTRY, .valueList = 43,  // 59
     .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 470, .checkBox = 1612, .valueList = 1623}},
    {.entry = IPV6_ENTRY, .valueList = 44,  // 60
     .defaultChoice = EveryModelChoice(1), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 484, .checkBox = 1613, .valueList = 1624}},
    {.entry = IPV6_FIXED_ADDRESS_ENTRY, .valueList = 45,  // 61
     .defaultChoice = EveryModelChoice(1), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 498, .checkBox = 1614, .valueList = 1625}},
    {.entry = IPV6_ADDRESS_ENTRY, .editBox = true, .ipv6GroupForm = true, .textLimit = 39,  // 62
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "0000:0000:0000:0000:0000:0000:0000:0000", "0000:0000:0000:0000:0000:0000:0000:0000"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 512, .ownLine = true, .checkBox = 1615, .editBox = 1632}},
    {.entry = IPV6_PREFIX_LENGTH_ENTRY, .editBox = true, .textLimit = 39,  // 63
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "64", "64"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 539, .checkBox = 1616, .editBox = 1633}},
    {.entry = IPV6_GATEWAY_ENTRY, .editBox = true, .ipv6GroupForm = true, .textLimit = 39,  // 64
     .defaultText = ByModel<RowText>({"", "", "", "", "", "", "", "", "", "", "0000:0000:0000:0000:0000:0000:0000:0000", "0000:0000:0000:0000:0000:0000:0000:0000"}), .available = FamiliesOf({LP_500}),
     .placement = {.groupBox = 1600, .column = Right, .top = 552, .ownLine = true, .checkBox = 1617, .editBox = 1634}},
    {.entry = RS232C_BAUD_ENTRY, .valueList = 46,  // 65
     .defaultChoice = EveryModelChoice(2), .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 599, .checkBox = 1501, .valueList = 1529}},
    {.entry = RS232C_PARITY_ENTRY, .valueList = 47,  // 66
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 613, .checkBox = 1502, .valueList = 1530}},
    {.entry = RS232C_LENGTH_ENTRY, .valueList = 48,  // 67
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 627, .checkBox = 1503, .valueList = 1531}},
    {.entry = RS232C_STOP_BIT_ENTRY, .valueList = 49,  // 68
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 641, .checkBox = 1504, .valueList = 1532}},
    {.entry = RS232C_X_ON_ENTRY, .valueList = 50,  // 69
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 655, .checkBox = 1505, .valueList = 1533}},
    {.entry = IEEE1284_ENTRY, .valueList = 51,  // 70
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 669, .checkBox = 1506, .valueList = 1534}},
    {.entry = WEB_MONITOR_ENTRY, .valueList = 52,  // 71
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Left, .top = 683, .checkBox = 1507, .valueList = 1535}},
    {.entry = NETWORK_ADDRESS_ENTRY, .ipAddressBox = true,  // 72
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 698, .checkBox = 1508, .ipAddressBox = 1554}},
    {.entry = SUBNET_MASK_ENTRY, .ipAddressBox = true,  // 73
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 712, .checkBox = 1509, .ipAddressBox = 1555}},
    {.entry = GATEWAY_ADDRESS_ENTRY, .ipAddressBox = true,  // 74
     .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 726, .checkBox = 1510, .ipAddressBox = 1556}},
    {.entry = BOOTP_ENTRY, .valueList = 53,  // 75
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 740, .checkBox = 1511, .valueList = 1536}},
    {.entry = DHCP_ENTRY, .valueList = 54,  // 76
     .defaultChoice = EveryModelChoice(1), .available = EVERY_MODEL,
     .placement = {.groupBox = 1500, .column = Left, .top = 754, .checkBox = 1512, .valueList = 1537}},
    {.entry = WLAN_MODE_ENTRY, .valueList = 55,  // 77
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 599, .checkBox = 1513, .valueList = 1538}},
    {.entry = WLAN_CHANNEL_ENTRY, .upDown = true, .editBox = true, .textLimit = 2,  // 78
     .rangeMinimum = 1, .rangeMaximum = 14, .defaultText = EveryModelText("1"), .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 613, .checkBox = 1514, .editBox = 1544, .upDown = 1557}},
    {.entry = WLAN_SSID_ENTRY, .editBox = true, .textLimit = 32,  // 79
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 627, .checkBox = 1515, .editBox = 1545}},
    {.entry = WLAN_ENCRYPTION_ENTRY, .valueList = 56,  // 80
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 641, .checkBox = 1516, .valueList = 1539}},
    {.entry = WLAN_WEP_KEY_ID_ENTRY, .valueList = 57,  // 81
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 655, .checkBox = 1517, .valueList = 1540}},
    {.entry = WLAN_WEP_KEY_1_ENTRY, .editBox = true, .masked = true, .textLimit = 28,  // 82
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 669, .checkBox = 1518, .editBox = 1546}},
    {.entry = WLAN_WEP_KEY_2_ENTRY, .editBox = true, .masked = true, .textLimit = 28,  // 83
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 683, .checkBox = 1519, .editBox = 1547}},
    {.entry = WLAN_WEP_KEY_3_ENTRY, .editBox = true, .masked = true, .textLimit = 28,  // 84
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 697, .checkBox = 1520, .editBox = 1548}},
    {.entry = WLAN_WEP_KEY_4_ENTRY, .editBox = true, .masked = true, .textLimit = 28,  // 85
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 711, .checkBox = 1521, .editBox = 1549}},
    {.entry = WLAN_PSK_ENTRY, .editBox = true, .masked = true, .textLimit = 63,  // 86
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 725, .checkBox = 1522, .editBox = 1550}},
    {.entry = EAP_AUTHENTICATION_ENTRY, .valueList = 58,  // 87
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 739, .checkBox = 1523, .valueList = 1541}},
    {.entry = EAP_USER_NAME_ENTRY, .editBox = true, .textLimit = 64,  // 88
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 753, .checkBox = 1524, .editBox = 1551}},
    {.entry = EAP_PASSWORD_ENTRY, .editBox = true, .masked = true, .textLimit = 64,  // 89
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 767, .checkBox = 1525, .editBox = 1552}},
    {.entry = EAP_PEAP_FAST_OPTION_ENTRY, .valueList = 59,  // 90
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 781, .checkBox = 1526, .valueList = 1542}},
    {.entry = EAP_INNER_AUTHENTICATION_ENTRY, .valueList = 60,  // 91
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 795, .checkBox = 1527, .valueList = 1543}},
    {.entry = EAP_ANONYMOUS_NAME_ENTRY, .editBox = true, .textLimit = 64,  // 92
     .available = EVERY_MODEL, .offInJapaneseUi = 1,
     .placement = {.groupBox = 1500, .column = Right, .top = 809, .checkBox = 1528, .editBox = 1553}},
}};
// clang-format on

constexpr std::array<RowPlacement, STANDARD_ROW_COUNT> StandardPlacement = PlacementOf(StandardRows);

// A missing or doubled row would leave an entry without its row: every Standard entry has
// exactly one row, and every row a check box.
constexpr bool StandardRowsComplete() {
    std::array<int, STANDARD_ROW_COUNT> rowsOfEntry{};
    for (const PageRow& row : StandardRows) {
        if (row.entry < 0 || row.entry >= STANDARD_ENTRY_COUNT || row.placement.checkBox == NO_CONTROL)
            return false;
        ++rowsOfEntry[static_cast<size_t>(row.entry)];
    }
    for (const int count : rowsOfEntry)
        if (count != 1) return false;
    return true;
}
static_assert(StandardRowsComplete());

}  // namespace corvane
