/*
 * Maps each consent answer to a fixed lowercase word; a value outside the enum also gives "none".
 */
#include "sdk/consent/ConsentAnswer.h"

namespace sdk::consent {

const char* ConsentAnswerName(ConsentAnswer answer) {
    switch (answer) {
        case ConsentAnswer::None:
            return "none";
        case ConsentAnswer::Accepted:
            return "accepted";
        case ConsentAnswer::Declined:
            return "declined";
    }
    return "none";
}

}  // namespace sdk::consent
