#pragma once
// The XML form of the game-data records, declared once per record class as a
// table of (XML name, kind, member). Text fields are attributes, sub-records
// are child elements, lists are the repeated child elements directly under
// their owner (no wrapper). Names the table does not hold are skipped.
#include <pugixml.hpp>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using RecordText = std::optional<std::string>;
template <class C>
using RecordList = std::optional<std::vector<C>>;

template <class T>
class RecordSchema;

// Every record class declares `static const RecordSchema<T>& Schema();`.
template <class T>
const RecordSchema<T>& SchemaOf() {
  return T::Schema();
}

template <class T>
class RecordSchema {
 public:
  using TextMember = RecordText T::*;

  explicit RecordSchema(std::string className) : className_(std::move(className)) {}

  const std::string& ClassName() const { return className_; }

  // The root element of a whole document of this record: "QUENLOR" unless
  // the record says otherwise (the block puzzle's documents).
  RecordSchema& Root(std::string rootName) {
    rootName_ = std::move(rootName);
    return *this;
  }
  const std::string& RootName() const { return rootName_; }

  RecordSchema& Text(std::string name, TextMember member) {
    texts_.push_back({std::move(name), member});
    return *this;
  }

  template <class C>
  RecordSchema& Child(std::string name, std::optional<C> T::*member) {
    Slot s;
    s.name = std::move(name);
    // A repeated single child keeps the first one, like lookups do.
    s.read = [member](pugi::xml_node node, T& rec) {
      if (!(rec.*member)) SchemaOf<C>().Read(node, (rec.*member).emplace());
    };
    s.write = [member, name = s.name](const T& rec, pugi::xml_node parent) {
      if (rec.*member) SchemaOf<C>().Write(*(rec.*member), parent.append_child(name.c_str()));
    };
    children_.push_back(std::move(s));
    return *this;
  }

  template <class C>
  RecordSchema& List(std::string name, RecordList<C> T::*member) {
    Slot s;
    s.name = std::move(name);
    s.read = [member](pugi::xml_node node, T& rec) {
      auto& list = rec.*member;
      if (!list) list.emplace();
      SchemaOf<C>().Read(node, list->emplace_back());
    };
    s.write = [member, name = s.name](const T& rec, pugi::xml_node parent) {
      if (!(rec.*member)) return;
      for (const C& item : *(rec.*member)) SchemaOf<C>().Write(item, parent.append_child(name.c_str()));
    };
    children_.push_back(std::move(s));
    return *this;
  }

  // A list that exists whenever its owner does: an owner element without
  // items reads as an empty list, not as no list.
  template <class C>
  RecordSchema& List(std::string name, std::vector<C> T::*member) {
    Slot s;
    s.name = std::move(name);
    s.read = [member](pugi::xml_node node, T& rec) { SchemaOf<C>().Read(node, (rec.*member).emplace_back()); };
    s.write = [member, name = s.name](const T& rec, pugi::xml_node parent) {
      for (const C& item : rec.*member) SchemaOf<C>().Write(item, parent.append_child(name.c_str()));
    };
    children_.push_back(std::move(s));
    return *this;
  }

  // Fills `rec` from the attributes and child elements of `node`.
  void Read(pugi::xml_node node, T& rec) const {
    // An answer with no fields reads nothing; returning first also keeps
    // GCC from warning of member reads into it that can never run.
    if constexpr (std::is_empty_v<T>) return;
    std::size_t hint = 0;
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
      const std::size_t i = Find(texts_, a.name(), hint);
      if (i == kNone) continue;
      rec.*(texts_[i].member) = a.value();
      hint = i + 1;  // attributes usually come in table order
    }
    if (children_.empty()) return;
    hint = 0;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      const std::size_t i = Find(children_, c.name(), hint);
      if (i == kNone) continue;
      children_[i].read(c, rec);
      hint = i;  // list items repeat the same name
    }
  }

  T Read(pugi::xml_node node) const {
    T rec{};
    Read(node, rec);
    return rec;
  }

  // Present texts become attributes and present children elements, both in
  // table order.
  void Write(const T& rec, pugi::xml_node node) const {
    for (const auto& t : texts_) {
      const RecordText& v = rec.*(t.member);
      if (v) node.append_attribute(t.name.c_str()).set_value(v->c_str());
    }
    for (const auto& s : children_) s.write(rec, node);
  }

 private:
  struct TextField {
    std::string name;
    TextMember member;
  };
  struct Slot {
    std::string name;
    std::function<void(pugi::xml_node, T&)> read;
    std::function<void(const T&, pugi::xml_node)> write;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Tries the expected entry first, then the whole table.
  template <class E>
  static std::size_t Find(const std::vector<E>& table, const char* name, std::size_t hint) {
    if (hint < table.size() && std::strcmp(table[hint].name.c_str(), name) == 0) return hint;
    for (std::size_t i = 0; i < table.size(); ++i)
      if (std::strcmp(table[i].name.c_str(), name) == 0) return i;
    return kNone;
  }

  std::string className_;
  std::string rootName_ = "QUENLOR";
  std::vector<TextField> texts_;
  std::vector<Slot> children_;
};

// Free forms for callers that hold a node.
template <class T>
T ReadRecord(pugi::xml_node node) {
  return SchemaOf<T>().Read(node);
}

template <class T>
void WriteRecord(const T& rec, pugi::xml_node node) {
  SchemaOf<T>().Write(rec, node);
}
