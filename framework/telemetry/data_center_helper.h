#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ZtFramework {

// Names and texts, in the order in which they are written.
using RecordFields = std::vector<std::pair<std::string, std::string>>;

namespace DataCenterHelper {

// Posts one signed record and returns at once; the outcome is never looked at. An empty `url` sends nothing.
// "Version", "GameCode" and "DeviceId" are put in front of the caller's fields.
void SendDataToDataCenter(const std::string& url, const std::string& tableName, const RecordFields& data);

}  // namespace DataCenterHelper
}  // namespace ZtFramework
