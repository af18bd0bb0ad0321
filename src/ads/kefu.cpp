#include "ads/kefu.h"

#include "ads/VeltaCallSDK.h"
#include "platform/widgets/Label.h"

void kefu::OnStart() {
    const std::string state = VeltaCallSDK::StateOf(ADsID::kefu);
    GetComponent<Label>()->Text = state == "2" || state == "3" ? "客服电话：" + PhoneNumber : " ";
}
