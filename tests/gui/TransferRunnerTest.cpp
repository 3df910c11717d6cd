// What the progress box says: the target, and the counts once the port has them.

#include <gtest/gtest.h>

#include <QString>

#include "gui/TransferRunner.h"

namespace corvane {
namespace {

TEST(TransferRunner, ProgressTextNamesTheTargetAndTheCountsOnceKnown) {
    const struct {
        TransferKind kind;
        PortType port;
        UiLanguage language;
        TransferProgress::Counts soFar;
        const char* text;
    } cases[] = {
        {TransferKind::Send, PORT_NET, UiLanguage::English, {}, "Sending to 127.0.0.1:9100…"},
        {TransferKind::Send,
         PORT_COM,
         UiLanguage::English,
         {2793, 0, 0},
         "Sending to /dev/ttyS0… 0 of 2,793 bytes"},
        {TransferKind::Send,
         PORT_NET,
         UiLanguage::Japanese,
         {12345, 1152, 0},
         "127.0.0.1:9100 に送信しています… 12,345 バイト中 1,152 バイト"},
        // The request a receive writes first is not what the box counts.
        {TransferKind::Receive, PORT_NET, UiLanguage::English, {20, 20, 0}, "Receiving from 127.0.0.1:9100…"},
        {TransferKind::Receive,
         PORT_NET,
         UiLanguage::English,
         {20, 20, 1},
         "Receiving from 127.0.0.1:9100… 1 byte"},
        {TransferKind::Receive,
         PORT_COM,
         UiLanguage::Japanese,
         {20, 20, 1812},
         "/dev/ttyS0 から受信しています… 1,812 バイト"},
        // Before the request: an earlier answer may still be coming in.
        {TransferKind::Receive,
         PORT_COM,
         UiLanguage::English,
         {0, 0, 0, TransferPhase::WaitingForQuietLine},
         "Receiving from /dev/ttyS0… waiting for the line to be quiet"},
        {TransferKind::Receive,
         PORT_COM,
         UiLanguage::Japanese,
         {0, 0, 0, TransferPhase::WaitingForQuietLine},
         "/dev/ttyS0 から受信しています… 回線が静かになるのを待っています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TransferRequest request;
        request.kind = c.kind;
        request.connection.portType = c.port;
        request.connection.portName = c.port == PORT_NET ? "127.0.0.1" : "/dev/ttyS0";
        request.connection.portNumber = "9100";
        EXPECT_EQ(CTransferRunner::ProgressText(request, c.language, c.soFar).toStdString(), c.text);
    }
}

}  // namespace
}  // namespace corvane
