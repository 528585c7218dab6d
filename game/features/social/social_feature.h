// The older social screens: their screen classes. Their controllers (UIChatLogic, UIMailLogic, UIFriendLogic) are not
// among the controllers the game starts; whoever wants them adds them.
#pragma once

void registerSocialFeature();
