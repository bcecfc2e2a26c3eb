// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "mqtt/mqtt_url.h"

namespace qm5 {
namespace {

/// The broker's address as written, its defaults, and what is refused: a password where every
/// user's ps shows it among them.
TEST(MqttUrlTest, readsTheBrokerOrSaysWhyNot) {
    const struct {
        const char* text;
        const char* host;  // empty: refused, and `why` is in the reason
        bool tls;
        const char* user;
        int port;
        const char* why;
    } rows[] = {
        {"mqtt://broker", "broker", false, "", 1883, ""},
        {"mqtts://ha@[::1]:8884", "::1", true, "ha", 8884, ""},
        {"mqtts://broker.lan", "broker.lan", true, "", 8883, ""},
        {"mqtt://ha:secret@broker", "", false, "", 0, "password"},
        {"http://broker", "", false, "", 0, "mqtt://"},
        {"mqtt://broker/topic", "", false, "", 0, "nothing after"},
        {"mqtt://", "", false, "", 0, "[USER@]HOST"},
    };
    for (const auto& row : rows) {
        const auto read = parseMqttUrl(QString::fromLatin1(row.text));
        if (*row.host == '\0') {
            ASSERT_TRUE(std::holds_alternative<QString>(read)) << row.text;
            EXPECT_TRUE(std::get<QString>(read).contains(QLatin1String(row.why)))
                << std::get<QString>(read).toStdString();
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<MqttUrl>(read)) << row.text;
        const MqttUrl& url = std::get<MqttUrl>(read);
        EXPECT_EQ(url.host, QLatin1String(row.host)) << row.text;
        EXPECT_EQ(url.tls, row.tls) << row.text;
        EXPECT_EQ(url.user, QLatin1String(row.user)) << row.text;
        EXPECT_EQ(url.port, row.port) << row.text;
    }
}

}  // namespace
}  // namespace qm5
