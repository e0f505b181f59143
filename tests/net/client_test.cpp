/*
 * Exercises the network client with no second one to talk to: one kind hears its own messages, the
 * other refuses them all. Each test empties the shared `heard`, hands `listen` to the client, and
 * compares what was recorded with what was sent.
 */
#include "net/client.h"

#include <gtest/gtest.h>

#include <vector>

namespace net {
namespace {

std::vector<std::string> heard;

void listen(std::string_view logonName, std::string_view stationName, std::string_view data) {
    heard.push_back(std::string(logonName) + "|" + std::string(stationName) + "|" + std::string(data));
}

TEST(NetworkClient, OnItsOwnHearsItselfAtOnce) {
    heard.clear();
    CNET client(listen, CNET::Kind::Local, {}, 0);
    ASSERT_TRUE(client.INITNETWORK("SERVER.NAM", "ANN", "Tolbane"));
    EXPECT_TRUE(client.SENDGLOBALMESSAGE("notice"));
    ASSERT_TRUE(client.RESTARTNETWORK("SERVER.NAM", "BOB"));
    EXPECT_TRUE(client.SENDREPLY("", "reply"));
    // One byte over kMaxDataSize is refused whole: `listen` hears nothing of it, so `heard` keeps
    // its two entries.
    EXPECT_FALSE(client.SENDGLOBALMESSAGE(std::string(kMaxDataSize + 1, 'x')));

    EXPECT_EQ(heard, (std::vector<std::string>{"ANN||notice", "BOB||reply"}));
    EXPECT_EQ(client.GETNUMBEROFUSERS(), 1);
    EXPECT_TRUE(client.WAITFORREPLY());
}

TEST(NetworkClient, WhenDisabledRefusesEverything) {
    heard.clear();
    CNET client(listen, CNET::Kind::Disabled, {}, 0);
    EXPECT_FALSE(client.INITNETWORK("SERVER.NAM", "ANN", "Tolbane"));
    EXPECT_FALSE(client.SENDGLOBALMESSAGE("notice"));
    EXPECT_FALSE(client.SENDSERVERREQUEST("request"));
    EXPECT_EQ(client.GETNUMBEROFUSERS(), 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace net
