/*
 * Turns a record's ordered fields into XML text and back. Reading goes through libxml2, which
 * recovers what it can from broken input, and the fields are copied out of its tree before the
 * tree is freed. Writing builds the text by hand and passes each value, but not the keys, through
 * the escaping helpers, so that a storable value reads back unchanged. Neither direction keeps
 * state between calls.
 */
#include "core/store/record_format.h"

#include <libxml/chvalid.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/checked.h"

namespace {

constexpr std::string_view replacementCharacter = "\uFFFD";
constexpr std::size_t longestCharacter = 4;

std::string_view asText(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

/// Entities that the file declares itself are not expanded.
std::string textOf(const xmlNode& element) {
  std::string text;
  for (const xmlNode* child = element.children; child; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) text += asText(child->content);
  }
  return text;
}

/// The length of the character that the text starts with; 0 when XML cannot hold it.
int storableLength(std::string_view text) {
  // The reader is told how many bytes it may look at, since a view need not end in a zero, and
  // leaves the character's length in the same variable.
  int length = static_cast<int>(std::min(text.size(), longestCharacter));
  const int code = xmlGetUTF8Char(reinterpret_cast<const xmlChar*>(text.data()), &length);
  if (!xmlIsCharQ(code)) return 0;
  // That reader lets overlong forms through, which the parser would refuse.
  std::array<xmlChar, longestCharacter + 1> shortest{};
  // This call writes no end mark; the array's spare zero byte serves as one. The bytes C0 AF
  // decode to "/", whose shortest form is the single byte 2F, so they count as not storable.
  xmlCopyCharMultiByte(shortest.data(), code);
  return asText(shortest.data()) == text.substr(0, length) ? length : 0;
}

std::string_view escaped(std::string_view character) {
  if (character.empty()) return replacementCharacter;
  if (character == "&") return "&amp;";
  if (character == "<") return "&lt;";
  if (character == ">") return "&gt;";
  // A parser turns a bare carriage return into a line feed, so it must go in as a reference to
  // survive.
  if (character == "\r") return "&#13;";
  return character;
}

/// Plain ASCII, which most of a record is, goes in as it stands.
bool isPlain(char byte) {
  return (byte >= ' ' && byte <= '~' && byte != '&' && byte != '<' && byte != '>') || byte == '\t' || byte == '\n';
}

void appendEscaped(std::string& xml, std::string_view text) {
  while (!text.empty()) {
    const auto plain = static_cast<std::size_t>(std::find_if_not(text.begin(), text.end(), isPlain) - text.begin());
    xml += text.substr(0, plain);
    text.remove_prefix(plain);
    if (text.empty()) return;
    const int length = storableLength(text);
    xml += escaped(text.substr(0, length));
    // An unstorable byte has length 0, yet one byte must go or the loop would never end. C0 AF
    // thus becomes two replacement characters.
    text.remove_prefix(std::max(length, 1));
  }
}

}  // namespace

std::optional<RecordFields> parseRecord(std::string_view xml) {
  constexpr int options = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlReadMemory(xml.data(), clampToInt(xml.size()), nullptr, "utf-8", options), xmlFreeDoc);
  const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
  if (!root) return std::nullopt;

  RecordFields fields;
  for (const xmlNode* child = root->children; child; child = child->next) {
    // A key that occurs twice is kept twice, in file order; `Record::index` settles which one
    // counts.
    if (child->type == XML_ELEMENT_NODE) fields.push_back({std::string(asText(child->name)), textOf(*child)});
  }
  return fields;
}

std::string formatRecord(const RecordFields& fields) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<RecordRoot>";
  std::size_t size = xml.size();
  // The 5 is for the brackets and slash: "gold" with "12" takes 8 + 2 + 5 = 15 bytes. Escapes may
  // add more.
  for (const auto& [key, text] : fields) size += 2 * key.size() + text.size() + 5;
  xml.reserve(size + 16);
  for (const auto& [key, text] : fields) {
    xml.append(1, '<').append(key).append(1, '>');
    appendEscaped(xml, text);
    xml.append("</").append(key).append(1, '>');
  }
  return xml + "</RecordRoot>\n";
}
