// Property: a member that reads and writes like a field but goes through its
// owner's getter and setter, so that `Button->Enabled = false;` changes the
// widget at once and `if (Box->Checked)` asks the widget.
#pragma once

// Getter: T (Owner::*)() const. Setter: void (Owner::*)(T) or
// void (Owner::*)(const T&).
// REQUIRES: `owner` outlives the property (it is a member of the owner).
// Not copyable: a property belongs to the object it was made for.
template <class Owner, class T, auto Getter, auto Setter>
class Property {
 public:
  explicit Property(Owner* owner) : owner_(owner) {}
  Property(const Property&) = delete;
  Property& operator=(const Property&) = delete;

  Property& operator=(const T& value) {
    (owner_->*Setter)(value);
    return *this;
  }
  operator T() const { return (owner_->*Getter)(); }  // NOLINT(google-explicit-constructor)

 private:
  Owner* const owner_;
};
