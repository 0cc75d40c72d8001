// The handler types that controls call. A handler is bound to one object, as
// a closure over that object's member function.
#pragma once

#include <functional>

class TObject;
class TTreeNode;

// A plain notification: which object raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The tree view's selection changed; `Node` is the item now selected, or null.
using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
