/*
 * Builds the words and picture of each phone dialog as a fresh value. Pages that a method opens
 * are found by name in one table and share their body text, while the adverts, the login and the
 * exit question have texts of their own. Whether a decline caption is set decides how a dialog can
 * be left.
 */
#include "standins/phone/dialog_texts.h"

namespace {

struct NamedPage {
    std::string_view method;
    const char* chinese;
    const char* english;
};

constexpr NamedPage Pages[] = {
    {"openPrivacyPolicy", "隐私政策", "Privacy policy"},
    {"openUserAgreementByWeb", "用户协议", "User agreement"},
    {"openUserAgreementNoCompany", "用户协议", "User agreement"},
    {"openFeedback", "投诉建议", "Feedback"},
    {"openMoreGame", "更多精彩", "More games"},
    {"OpenZhuanqian", "赚钱活动", "Earning page"},
    {"debugTest", "调试测试", "Debug test"},
};

DialogText Page(Bilingual title) {
    return {.picture = "page",
            .title = std::move(title),
            .body = {"在手机上，这里会打开发行商的页面。\n此处仅为占位。",
                     "On a phone, the publisher's page opens here.\nThis is only a placeholder."},
            .accept = "返回 · Back"};
}

}  // namespace

DialogText DialogTexts::RewardedAdvert() {
    // Without a decline caption there is a corner cross, and using it before the 3 seconds are
    // over earns nothing.
    return {.picture = "advert",
            .title = {"激励广告", "Rewarded advert"},
            .body = {"倒计时结束即可领取奖励。\n提前关闭则没有奖励。",
                     "Wait for the countdown to earn the reward.\nClosing early earns nothing."},
            .accept = "领取奖励 · Collect",
            .countdownSeconds = 3};
}

DialogText DialogTexts::PlainAdvert() {
    // With the countdown left at 0, the cross counts as accepting from the start.
    return {.picture = "advert",
            .title = {"插屏广告", "Advert"},
            .body = {"在手机上，这里会播放一则广告。\n可以随时继续。",
                     "On a phone, an advert plays here.\nCarry on whenever you like."},
            .accept = "继续 · Continue"};
}

DialogText DialogTexts::Login() {
    return {.picture = "login",
            .title = {"授权登录", "Log in"},
            .body = {"游戏将获得一个虚构的昵称和头像。\n无需账号或密码。",
                     "The game gets a made-up name and picture.\nNo account or password is needed."},
            .accept = "允许 · Allow",
            .decline = "拒绝 · Refuse"};
}

DialogText DialogTexts::Exit() {
    return {.picture = "exit",
            .title = {"退出游戏", "Leave the game"},
            .body = {"确定要退出吗？", "Do you really want to leave?"},
            .accept = "退出 · Leave",
            .decline = "取消 · Stay"};
}

std::optional<DialogText> DialogTexts::PageOpenedBy(std::string_view method) {
    // The comparison is exact and minds case: "OpenZhuanqian" is found, "openZhuanqian" is not.
    for (const NamedPage& page : Pages) {
        if (page.method == method) return Page({page.chinese, page.english});
    }
    return std::nullopt;
}

DialogText DialogTexts::WebPage(std::string title) {
    // Only the Chinese heading varies with the caller.
    return Page({std::move(title), "Web page"});
}
