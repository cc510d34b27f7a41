#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/task/task.h"

namespace engine {

// Templates are the files below `content/templates/` and scenes those below `content/scenes/`, each named by its file's
// stem without regard to case. docs/templates.md describes them.

bool HasTemplate(std::string_view name);

// Builds a template as the last child of `parent`, named after the template, and creates its components.
// A missing or faulty template throws a ContentError and leaves nothing behind.
Node& Instantiate(std::string_view name, Node& parent);

// The same for a template given as text.
Node& InstantiateText(std::string_view xml, Node& parent);

// Replaces the current scene at the end of the frame. When the task fails with a ContentError, the old scene stays.
Task<> LoadScene(std::string name);

// Builds every template and scene without creating its components, and answers what is wrong with them.
std::vector<std::string> CheckTemplates();

}  // namespace engine
