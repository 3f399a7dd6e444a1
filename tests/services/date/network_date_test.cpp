#include "services/analytics/hongbao_qun_tj.h"
#include "services/chat/hongbao_config_data.h"
#include "services/services_test.h"

namespace {

class NetworkDate : public ServicesTest {
protected:
    static std::string Dated(const std::string& date, int status = 200) {
        return CannedServer::Reply("", status, "Date: " + date + "\r\n");
    }

    static std::string Detected() {
        DateTime now;
        return TimeManager1::TryGetTimeNow(now) ? now.IsoText() : "nothing";
    }
};

TEST_F(NetworkDate, AsksEverySixSecondsUntilTheFirstSoundAnswer) {
    const CannedServer failing(Dated("Sun, 01 Mar 2026 08:00:00 GMT", 503));
    const CannedServer babbling(Dated("soon"));
    const CannedServer first(Dated("Thu, 05 Mar 2026 08:00:00 GMT"));
    const CannedServer second(Dated("Fri, 06 Mar 2026 08:00:00 GMT"));
    settings.dateUrls = {failing.Url(), babbling.Url(), failing.Url()};
    Node::Create("Date").Add<TimeManager1>();
    StepSeconds(5.9f);
    EXPECT_EQ(Detected(), "nothing");
    EXPECT_EQ(babbling.Requests().size(), 1u);

    settings.dateUrls = {babbling.Url(), first.Url(), second.Url()};
    StepSeconds(20);
    EXPECT_EQ(Detected(), "2026-03-05T08:00:00");
    EXPECT_EQ(Prefs::GetString("TIXIANTIME"), "2026-03-05");
    EXPECT_EQ(babbling.Requests().size(), 2u);
    EXPECT_EQ(Logged("/diamondtotalpoint"), 1);
}

TEST_F(NetworkDate, ADetectedDateOutlastsTheNextScenesComponent) {
    DetectDate("Tue, 03 Mar 2026 23:59:00 GMT");
    Node::Create("Date").Add<TimeManager1>();
    StepSeconds(61);
    EXPECT_EQ(Detected(), "2026-03-03T23:59:00");
}

TEST_F(NetworkDate, TheDebugSwitchTakesTheDevicesMidnight) {
    screens.tixianDebug = true;
    DetectDate();
    EXPECT_EQ(Detected(), "2026-03-02T00:00:00");
}

TEST_F(NetworkDate, ANewLoginDayRestartsTheEnvelopeRecordsOnce) {
    Prefs::SetString("TIXIANTIME", "2026-03-02");
    EXPECT_EQ(HongBaoConfigData::GetLoginDay(), 1);
    EXPECT_EQ(HongBaoQunTJ::worldredpack_id(), 1);

    DetectDate("Tue, 03 Mar 2026 00:00:01 GMT");
    EXPECT_EQ(HongBaoQunTJ::worldredpack_id(), 0);
    HongBaoQunTJ::self_city_analysis();
    EXPECT_EQ(HongBaoConfigData::GetLoginDay(), 2);
    EXPECT_EQ(HongBaoQunTJ::cityredpack_id(), 1);
    EXPECT_EQ(Prefs::GetString("TIXIANTIME"), "2026-03-02");
}

}  // namespace
