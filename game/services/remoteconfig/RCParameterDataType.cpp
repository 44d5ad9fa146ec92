/*
 * Turns a data type into the word used in log and error messages; a value outside the four
 * enumerators comes back as its number, so 7 gives "7".
 */
#include "game/services/remoteconfig/RCParameterDataType.h"

namespace Zelk::Service {

std::string RCParameterDataTypeName(RCParameterDataType type) {
    switch (type) {
        case RCParameterDataType::String:
            return "String";
        case RCParameterDataType::Long:
            return "Long";
        case RCParameterDataType::Double:
            return "Double";
        case RCParameterDataType::Boolean:
            return "Boolean";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Zelk::Service
