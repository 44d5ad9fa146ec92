#pragma once

#include <string>

namespace Zelk::Service {

// How a remote parameter's text is stored and parsed.
enum class RCParameterDataType { String = 0, Long = 1, Double = 2, Boolean = 3 };

std::string RCParameterDataTypeName(RCParameterDataType type);

}  // namespace Zelk::Service
