#pragma once

#include <string>

/// The analytics of the chat-style kit.
class HongBaoQunTJ {
public:
    // How far the player got with the envelope of the level, the world group and the city group: 1 once
    // shown, opened through its advert and credited, and the amount in yuan. The envelope panels set them.
    static inline int is_show = 0, is_click = 0, is_reward = 0;
    static inline double is_price = 0;
    static inline int worldis_show = 0, worldis_click = 0, worldis_reward = 0;
    static inline double worldis_price = 0;
    static inline int cityis_show = 0, cityis_click = 0, cityis_reward = 0;
    static inline double cityis_price = 0;

    static void setGuide(const std::string& eventID);
    static void setWeChatLogin(const std::string& eventID);
    static void self_dov_enter_click_home(const std::string& title);
    static void self_loading_success(float time);

    /// Opens the level's record, which stays open until the next level's.
    static void level_enter(int level);
    /// Sends nothing before the first `level_enter`.
    static void level_success(const std::string& level);
    static void self_qhb_analysis();

    static void self_world_analysis();
    static void self_city_analysis();
    /// Clears the world and city records.
    static void DeleteHongbaoData();

    // The stored number of each group's next record.
    static int worldredpack_id();
    static void SetWorldredpack_id(int number);
    static int cityredpack_id();
    static void SetCityredpack_id(int number);

    static void Log(const std::string& text);

private:
    static inline bool gameState = false;
    static inline double gameTime = 0;
    static inline int redpack_id = 0;
};
