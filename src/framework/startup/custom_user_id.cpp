#include "framework/startup/custom_user_id.h"

#include "engine/platform/application.h"
#include "framework/events/event_manager.h"
#include "framework/helpers/string_utils.h"
#include "framework/save/save_system.h"

namespace Ferrobin {
namespace {

constexpr std::string_view CustomUserIdKey = "customUserId";

}  // namespace

void CustomUserIdManager::GenerateCustomUserId() {
    if (_idCreated) return;
    const std::string id = _saveSystem.HasKey(CustomUserIdKey)
                               ? _saveSystem.GetValue<std::string>(CustomUserIdKey)
                               : Misc::StringUtils::sha256_hash(Application::DeviceId());
    _eventManager.Send(Events::OnCustomUserIdGenerated(CustomUserIdType::DeviceUniqueIdentifier, id));
    if (id.empty()) {
        _saveSystem.SetValue(CustomUserIdKey, nullptr);
    } else {
        _saveSystem.SetValue(CustomUserIdKey, id);
    }
    _idCreated = true;
}

}  // namespace Ferrobin
