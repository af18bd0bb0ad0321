/*
 * Writes the phone line once at start if the point's state is 2 or 3, otherwise a blank.
 */
#include "ads/kefu.h"

#include "ads/VeltaCallSDK.h"
#include "data/GameDic.h"
#include "platform/core/Text.h"
#include "platform/widgets/Label.h"

void kefu::OnStart() {
    const std::string state = VeltaCallSDK::StateOf(ADsID::kefu);
    GetComponent<Label>()->Text =
        state == "2" || state == "3" ? Format(GameDic::db("客服电话：{0}"), PhoneNumber) : " ";
}
