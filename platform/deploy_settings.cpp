/*
 * Turns JSON text into a map of typed settings and guards later changes to it. The constructor
 * stores the defaults, which fixes the keys that exist and the type of each. Override and Assign
 * both parse their input and end in Replace, which looks up the key, compares the types, applies
 * the rule for that key and only then stores the value. The typed getters read the same map
 * through Get and treat a wrong key or type as a mistake in the calling code, not in the setup.
 */
#include "platform/deploy_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/strings.h"
#include "platform/setup_error.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using Value = DeploySettings::Value;

constexpr std::string_view kCommandLine = "--set";
// In the order of the alternatives of Value.
constexpr std::string_view kTypeNames[] = {"true or false", "a whole number", "a number", "a text", "a JSON object"};

Json ParseObject(std::string_view text, std::string_view source) {
  try {
    Json json = Json::parse(text);
    if (!json.is_object()) throw SetupError(fmt::format("{}: expected one JSON object of settings", source));
    return json;
  } catch (const Json::exception& error) {
    // The library's messages open with a bracketed tag such as "[json.exception.parse_error.101]
    // ", so what follows the first "] " is the part worth showing.
    const std::string_view message = error.what();
    throw SetupError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
  }
}

// Anything without a type of its own is kept as its JSON text.
std::string TextOf(const Json& json) { return json.is_string() ? json.get<std::string>() : json.dump(); }

// The JSON spelling decides the type: 5 becomes a whole number and 5.0 a number. The integer test
// has to come before is_number, which is true for integers as well. Null and arrays end up as
// texts, such as "[1,2]".
Value ValueOf(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (!json.is_object()) return TextOf(json);
  DeploySettings::Table table;
  // Only one level is unfolded: a price of 0.99 is stored as "0.99", and an object inside the
  // object as its JSON text.
  for (const auto& [key, value] : json.items()) table[key] = TextOf(value);
  return table;
}

// The settings that take one of a few words.
std::optional<std::string_view> ChoicesOf(std::string_view key) {
  // Each of these strings is both the list that IsAmong searches and the wording that ends the
  // error message.
  if (key == "ads.rewarded" || key == "ads.interstitial" || key == "ads.banner") return "fill, no_fill or fail_to_show";
  if (key == "ads.consent") return "none, form, error or form_error";
  if (key == "device.network") return "local, carrier or none";
  if (key == "social.login_outcome") return "succeed, fail or cancel";
  if (key == "store.outcome") return "succeed, decline or unavailable";
  return std::nullopt;
}

// The choices are cut at commas and spaces, so "none, form, error or form_error" also yields the
// word "or", which must not pass as a choice.
bool IsAmong(std::string_view word, std::string_view choices) {
  return word != "or" && std::ranges::count(engine::SplitWords(choices, ", "), word) > 0;
}

// Table values are texts, so a price has to be parsed back into a number here. Zero is accepted, a
// negative number is not.
bool IsPrice(std::string_view text) { return engine::ParseNumber<double>(text) >= 0; }

// What the setting must be, if `value` is of the right type and still unusable.
std::optional<std::string_view> BrokenRule(std::string_view key, const Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) {
    // Goes by the ending of the key, so a new setting whose name ends in "port" gets this range
    // without further code. The same holds for "password" and "url" below.
    if (key.ends_with("port") && (*number < 1 || *number > 65535)) return "a port from 1 to 65535";
    // Integer() narrows to int, so an override such as 3000000000 is refused here.
    if (*number < INT32_MIN || *number > INT32_MAX) return "a whole number of at most 32 bits";
  }
  if (const auto* text = std::get_if<std::string>(&value)) {
    // Also true for an empty text; the test of the length is what refuses that one.
    const bool isHex = text->find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
    const bool isWebAddress = text->starts_with("http://") || text->starts_with("https://");
    if (key == "server.transport_key" && (text->size() != 32 || !isHex)) return "32 hexadecimal digits";
    if ((key == "device.id_key" || key.ends_with("password")) && text->size() != 16) return "16 characters long";
    if (const auto choices = ChoicesOf(key); choices && !IsAmong(*text, *choices)) return choices;
    // "1.20.3" passes, while "", ".5" and "1.2b" do not.
    if (key == "app.version" &&
        (text->empty() || text->front() == '.' || text->find_first_not_of("0123456789.") != std::string::npos))
      return "numbers joined by dots";
    if (key.ends_with("url") && !text->empty() && !isWebAddress) return "empty or an http:// or https:// address";
  }
  if (const auto* prices = std::get_if<DeploySettings::Table>(&value); prices && key == "store.products") {
    if (!std::ranges::all_of(*prices, IsPrice, &DeploySettings::Table::value_type::second))
      return "an object of prices";
  }
  return std::nullopt;
}

}  // namespace

DeploySettings::DeploySettings(std::string_view defaultsJson, std::string_view source) {
  const Json defaults = ParseObject(defaultsJson, source);
  // The way a default is written matters: 1 declares a setting that takes whole numbers only, 1.0
  // one that takes any number.
  for (const auto& [key, json] : defaults.items()) values_[key] = ValueOf(json);
}

void DeploySettings::Override(std::string_view json, std::string_view source) {
  const Json overrides = ParseObject(json, source);
  // Settings are replaced one at a time, so when one is refused, those handled before it keep
  // their new values.
  for (const auto& [key, value] : overrides.items()) Replace(key, ValueOf(value), source);
}

void DeploySettings::Assign(std::string_view assignment) {
  // The first equals sign divides, so a value may contain more of them: "a=b=c" sets "a" to "b=c".
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos)
    throw SetupError(fmt::format("{}: expected KEY=VALUE, not \"{}\"", kCommandLine, assignment));
  const std::string_view key = assignment.substr(0, equals);
  const std::string text(assignment.substr(equals + 1));
  // With exceptions switched off, text that is not JSON comes back as a discarded value. That is
  // normal here, since a bare word such as fail is not JSON.
  const Json json = Json::parse(text, nullptr, false);
  // For a setting declared as a text, "2" stays the text "2" although it parses as a number, and
  // quotation marks stay part of the value. A bare word given to a setting of another type also
  // becomes a text, which Replace then refuses with the name of the expected type.
  const bool isText = json.is_discarded() || std::holds_alternative<std::string>(Declared(key, kCommandLine));
  Replace(key, isText ? Value(text) : ValueOf(json), kCommandLine);
}

// Uses find, not operator[], so that a misspelt key is an error instead of a new setting.
Value& DeploySettings::Declared(std::string_view key, std::string_view source) {
  const auto found = values_.find(key);
  if (found == values_.end())
    throw SetupError(fmt::format("{}: there is no setting \"{}\"; content/deploy.json lists them", source, key));
  return found->second;
}

void DeploySettings::Replace(std::string_view key, Value value, std::string_view source) {
  Value& current = Declared(key, source);
  // A setting of 0.5 may be overridden with 3, which is stored as 3.0. The other way round there
  // is no conversion: 3.0 is refused for a whole number.
  if (std::holds_alternative<double>(current) && std::holds_alternative<int64_t>(value)) {
    value = static_cast<double>(std::get<int64_t>(value));
  }
  // BrokenRule is consulted only when the types agree. Otherwise the demand is the name of the
  // declared type, found by the index of the variant's alternative.
  const auto demand = value.index() == current.index() ? BrokenRule(key, value) : kTypeNames[current.index()];
  // The value is left out of the message because it may be a secret.
  if (demand) throw SetupError(fmt::format("{}: the setting \"{}\" must be {}", source, key, *demand));
  // Reached only when every check has passed, so a refused value leaves the old one in force.
  current = std::move(value);
}

// An unknown key and a wrong type both lead to a null pointer and the same exception. The returned
// reference points into the map, so a later Replace of that key changes what it shows.
template <class T>
const T& DeploySettings::Get(std::string_view key) const {
  const auto found = values_.find(key);
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  if (!value) throw std::logic_error(fmt::format("deploy.json has no setting \"{}\" of the type asked for", key));
  return *value;
}

const std::string& DeploySettings::Text(std::string_view key) const { return Get<std::string>(key); }
int DeploySettings::Integer(std::string_view key) const { return static_cast<int>(Get<int64_t>(key)); }
double DeploySettings::Number(std::string_view key) const { return Get<double>(key); }
bool DeploySettings::Flag(std::string_view key) const { return Get<bool>(key); }
const DeploySettings::Table& DeploySettings::Values(std::string_view key) const { return Get<Table>(key); }

}  // namespace platform
