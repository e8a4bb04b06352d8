/*
 * Turns XML property-list text into a `Plist` tree from libxml2's SAX events. `parsePlist` hands a
 * builder to `parseInto`, which runs the parser with handlers that open, fill and close the
 * builder's elements. Each closed container takes its members off a shared stack and becomes a
 * member of the one around it. The first failure is kept and stops later events from reaching the
 * builder, so its methods can rely on the steps before them having succeeded. A failed parse gives
 * one log line and nothing, even if a value was complete.
 */
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/resource/plist.h"

namespace engine {
namespace {

/// Values are copied and destroyed recursively, so their depth must be bounded.
constexpr std::size_t maxDepth = 128;

enum class Element { Root, Dictionary, Array, Key, Leaf, True, False };

Element elementNamed(std::string_view name) {
  if (name == "key") return Element::Key;
  if (name == "dict") return Element::Dictionary;
  if (name == "array") return Element::Array;
  if (name == "true") return Element::True;
  if (name == "false") return Element::False;
  if (name == "plist") return Element::Root;
  // Strings, numbers, dates and unknown names alike are kept as their text.
  return Element::Leaf;
}

/// Moves the elements from `first` on out of `stack`.
template <class T>
std::vector<T> takeFrom(std::vector<T>& stack, std::size_t first) {
  if (first == 0) return std::exchange(stack, {});
  const auto start = stack.begin() + static_cast<std::ptrdiff_t>(first);
  std::vector<T> taken(std::make_move_iterator(start), std::make_move_iterator(stack.end()));
  stack.erase(start, stack.end());
  return taken;
}

/// Makes values straight from the parser's events. The members of all open containers wait on two shared stacks, so
/// that an inner container is allocated once, at its final size.
class TreeBuilder {
 public:
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  Plist takeResult() { return std::move(result_); }

  void fail(std::string_view reason) {
    // The first reason stays, since later ones tend to follow from it and say less.
    if (!failed()) failure_ = reason;
  }

  void open(Element element) {
    if (open_.size() == maxDepth) return fail("nested too deeply");
    if (open_.empty() && (element == Element::Leaf || element == Element::Key)) return fail("not a property list");
    if (!open_.empty() && (element == Element::Root || holdsText())) return fail("an element is out of place");
    const bool inDictionary = !open_.empty() && open_.back().element == Element::Dictionary;
    // In a dictionary a key must come exactly when no value is awaited: a second key in a row
    // makes both sides true and fails, and a value without a key makes both false and fails too.
    if (inDictionary ? (element == Element::Key) == awaitsValue() : element == Element::Key) {
      return fail("keys and values do not pair up");
    }
    // With two items waiting, an inner array starts at 2, and closing it takes only the items from
    // 2 on.
    open_.push_back({element, element == Element::Dictionary ? entries_.size() : items_.size()});
    text_.clear();
  }

  void append(std::string_view text) {
    // The parser may give one text in several pieces, so they are joined. White space between a
    // container's members is dropped.
    if (!open_.empty() && holdsText()) text_ += text;
  }

  void close() {
    // A copy, since the element is popped before its fields are used.
    const auto [element, firstMember] = open_.back();
    if (element == Element::Dictionary && awaitsValue()) return fail("a key has no value");
    open_.pop_back();
    switch (element) {
      case Element::Root: return;
      // The empty value marks the key as waiting, until `store` fills it.
      case Element::Key: return entries_.push_back({text_, {}});
      case Element::Leaf: return store(Plist::leaf(text_));
      case Element::True: return store(Plist::leaf("1"));
      case Element::False: return store(Plist::leaf("0"));
      case Element::Array: return store(Plist::array(takeFrom(items_, firstMember)));
      case Element::Dictionary: return store(Plist::dictionary(takeFrom(entries_, firstMember)));
    }
  }

 private:
  struct OpenElement {
    Element element;
    std::size_t firstMember;
  };

  bool holdsText() const {
    const Element element = open_.back().element;
    return element != Element::Root && element != Element::Dictionary && element != Element::Array;
  }

  // The size is compared first so that an outer key is not taken for this dictionary's: with one
  // outer key waiting, an inner dictionary starts at 1, and at size 1 it awaits nothing.
  bool awaitsValue() const { return entries_.size() > open_.back().firstMember && !entries_.back().value; }

  void store(Plist&& value) {
    if (open_.empty() || open_.back().element == Element::Root) {
      result_ = std::move(value);
    } else if (open_.back().element == Element::Array) {
      items_.push_back(std::move(value));
    } else {
      // `open` lets a value into a dictionary only after a key, so the last entry is the one that
      // waits.
      entries_.back().value = std::move(value);
    }
  }

  std::vector<OpenElement> open_;
  std::vector<Plist::Entry> entries_;
  std::vector<Plist> items_;
  std::string text_;
  Plist result_;
  std::string failure_;
};

const char* asText(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

/// Passes one event to the builder, unless it has already given up.
void deliver(void* builder, auto event) {
  if (auto& tree = *static_cast<TreeBuilder*>(builder); !tree.failed()) event(tree);
}

/// With no handlers that declare or resolve entities, a file can neither expand itself nor reach for another.
xmlSAXHandler eventHandlers() {
  xmlSAXHandler handlers{};
  handlers.initialized = XML_SAX2_MAGIC;
  handlers.startElementNs = [](void* builder, const xmlChar* name, auto...) {
    deliver(builder, [&](TreeBuilder& tree) { tree.open(elementNamed(asText(name))); });
  };
  handlers.endElementNs = [](void* builder, auto...) { deliver(builder, [](TreeBuilder& tree) { tree.close(); }); };
  handlers.characters = [](void* builder, const xmlChar* text, int length) {
    deliver(builder, [&](TreeBuilder& tree) { tree.append({asText(text), static_cast<std::size_t>(length)}); });
  };
  handlers.ignorableWhitespace = handlers.cdataBlock = handlers.characters;
  handlers.entityDecl = [](void* builder, auto...) {
    deliver(builder, [](TreeBuilder& tree) { tree.fail("it declares an entity"); });
  };
  handlers.serror = [](void* builder, auto* error) {
    if (error->level < XML_ERR_ERROR) return;
    const std::string_view message = error->message ? error->message : "";
    deliver(builder, [&](TreeBuilder& tree) {
      // Only the message's first line is kept, as the log line needs no breaks; without a break,
      // `find` gives `npos` and the whole message stays.
      tree.fail(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
    });
  };
  return handlers;
}

void parseInto(TreeBuilder& builder, std::string_view xml) {
  [[maybe_unused]] static const bool libraryIsReady = (xmlInitParser(), true);
  // The parser takes the length as an `int`.
  if (xml.empty() || xml.size() > std::numeric_limits<int>::max()) return builder.fail("empty or too long");
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(
      xmlCreateMemoryParserCtxt(xml.data(), static_cast<int>(xml.size())), xmlFreeParserCtxt);
  if (!parser) return builder.fail("out of memory");
  xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET);
  *parser->sax = eventHandlers();
  // Handlers get this pointer as their first argument and cast it back to a `TreeBuilder`.
  parser->userData = &builder;
  // Faults of encoding bypass the parser's own handler, and would go to standard error.
  xmlSetStructuredErrorFunc(&builder, parser->sax->serror);
  if (xmlParseDocument(parser.get()) != 0) builder.fail("not well formed");
  // The handler outlives this parser, and would otherwise keep a pointer to a builder that is
  // gone.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // The parser keeps a document of its own for the declarations that it meets.
  xmlFreeDoc(parser->myDoc);
}

}  // namespace

Plist parsePlist(std::string_view xml, std::string_view name) {
  TreeBuilder builder;
  parseInto(builder, xml);
  Plist result = builder.takeResult();
  // Reached without an earlier failure by an empty root element, for one.
  if (!result) builder.fail("it holds no value");
  if (!builder.failed()) return result;
  logLine("damaged property list {}: {}", name, builder.failure());
  return {};
}

}  // namespace engine
