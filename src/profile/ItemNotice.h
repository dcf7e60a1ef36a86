#pragma once
// An item as its pick-up notice shows it (Message::ItemMessage(ItemNotice(*item))).
#include "core/ui/MessageInfo.h"
#include "profile/Items.h"

MessageItem ItemNotice(const Items::Item& item);
