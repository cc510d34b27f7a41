/*
 * Turns the XML of one clip file into a ClipSet, or throws at the first mistake. Read goes through
 * the clips, ReadClip gathers the events and tracks of one, and ReadTracks hands the text of
 * attributes to ParseKeys. The parsers throw bare messages, to which Blame adds the element's
 * place and the attribute's name.
 */
#include <fmt/format.h>

#include "engine/clips/clip_library.h"
#include "engine/templates/xml_source.h"

namespace engine {
namespace {

// Keys are written "time:value" or "time:value:Ease".
std::vector<ClipTrack::Key> ParseKeys(std::string_view text, const ClipProperty& property, Ease usualEase) {
  std::vector<ClipTrack::Key> keys;
  for (const std::string_view word : SplitWords(text)) {
    // "0:0 0.5:12:InOutSine" gives a key at 0 with the usual ease and one at 0.5 with its own.
    const auto parts = SplitWords(word, ":");
    if (parts.size() < 2 || parts.size() > 3)
      throw ContentError(fmt::format("expected time:value, found \"{}\"", word));
    const float time = ParseValue<float>(parts[0]);
    // Equal times are accepted; only a step back is an error.
    if (!keys.empty() && time < keys.back().time) throw ContentError("the times of the keys must not fall");
    keys.push_back({time, property.parse(parts[1]), parts.size() == 3 ? ParseValue<Ease>(parts[2]) : usualEase});
  }
  // ReadClip takes the last key of each track and relies on there being one.
  if (keys.empty()) throw ContentError("expected keys");
  return keys;
}

class ClipReader {
 public:
  ClipReader(std::string fileName, std::string xml) : source_(std::move(fileName), std::move(xml)) {}

  ClipSet Read() const {
    ClipSet set;
    for (const pugi::xml_node element : source_.Root().children()) {
      if (std::string_view(element.name()) != "clip") Fail(element, element.name(), "expected <clip>");
      Clip clip = ReadClip(element);
      if (clip.name.empty() || set.contains(clip.name)) Fail(element, "name", "expected a name of its own");
      set.emplace(std::string(clip.name), std::move(clip));
    }
    // A second pass, because a clip may name one that stands further down in the file.
    for (const pugi::xml_node element : source_.Root().children()) {
      const auto next = element.attribute("next");
      if (next && !set.contains(next.value())) Fail(element, "next", "no such clip in this file");
    }
    return set;
  }

 private:
  [[noreturn]] void Fail(const pugi::xml_node& element, std::string_view what, std::string_view why) const {
    throw ContentError(fmt::format("{}: {}: {}", source_.Origin(element), what, why));
  }

  template <class Parse>
  auto Blame(const pugi::xml_node& element, const pugi::xml_attribute& attribute, Parse parse) const {
    try {
      return parse(attribute.value());
    } catch (const ContentError& error) {
      Fail(element, attribute.name(), error.what());
    }
  }

  template <class T>
  T Value(const pugi::xml_node& element, const char* name, T fallback) const {
    const auto attribute = element.attribute(name);
    // The fallback is for an absent attribute only; one that is present but empty still goes to
    // the parser.
    return attribute ? Blame(element, attribute, ParseValue<T>) : fallback;
  }

  void Allow(const pugi::xml_node& element, std::string_view names) const {
    for (const auto attribute : element.attributes()) {
      // Here the attribute's name is checked and its value ignored. Blame serves only to add the
      // place to the error.
      Blame(element, attribute, [&](std::string_view) { return ParseChoice(attribute.name(), names); });
    }
  }

  Clip ReadClip(const pugi::xml_node& element) const {
    Allow(element, "name length loop next ease");
    Clip clip{.name = element.attribute("name").value(),
              .loop = Value(element, "loop", false),
              .next = element.attribute("next").value()};
    for (const pugi::xml_node child : element.children()) {
      const std::string_view kind = child.name();
      if (kind == "track") {
        // The ease of a key comes from the key itself, else from its track, else from the clip,
        // else it is InOutSine.
        ReadTracks(child, Value(element, "ease", Ease::InOutSine), clip.tracks);
      } else if (kind == "event") {
        Allow(child, "time name");
        const float time = Value(child, "time", 0.0f);
        // Keeps the events sorted, as the player's search and its event loop need, and leaves
        // those with equal times in the order of the file.
        clip.events.insert(std::ranges::upper_bound(clip.events, time, {}, &Clip::Event::time),
                           {time, child.attribute("name").value()});
      } else {
        Fail(child, kind, "expected <track> or <event>");
      }
    }
    const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
    float lastTime = lastEvent;
    for (const ClipTrack& track : clip.tracks) lastTime = std::max(lastTime, track.keys.back().time);
    clip.length = Value(element, "length", lastTime);
    // The length may cut off keys but not events, since the time is held at the length and would
    // not reach them. With an event at 0.8 and keys up to 1.2, a length of 1 passes and 0.7 fails.
    if (clip.length < lastEvent) Fail(element, "length", "ends before its last event");
    return clip;
  }

  // Every attribute that names a property is a track of its own; "scale" is two.
  void ReadTracks(const pugi::xml_node& element, Ease clipEase, std::vector<ClipTrack>& tracks) const {
    // Tracks do not go through Allow: an attribute other than these three must name a property, or
    // ClipProperty::Named throws. Without "node" the track applies to the player's own node.
    const ClipTrack blank{element.attribute("node").as_string("."), Value(element, "optional", false)};
    const Ease ease = Value(element, "ease", clipEase);
    for (const auto attribute : element.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "node" || name == "optional" || name == "ease") continue;
      for (const std::string_view property : SplitWords(name == "scale" ? "scaleX scaleY" : name)) {
        Blame(element, attribute, [&](std::string_view keys) {
          // Each property parses the keys for itself, so both halves of "scale" get the same times
          // and values.
          ClipTrack& track = tracks.emplace_back(blank);
          track.property = &ClipProperty::Named(property);
          track.keys = ParseKeys(keys, *track.property, ease);
        });
      }
    }
  }

  XmlSource source_;
};

}  // namespace

ClipSet ParseClips(std::string fileName, std::string xml) {
  return ClipReader(std::move(fileName), std::move(xml)).Read();
}

}  // namespace engine
