#pragma once

namespace sdk::consent {

// What the person chose in the consent form, kept between runs: nothing yet, yes, or no. Every
// stand-in reads it as it starts and keeps nothing personalised unless it is Accepted.
enum class ConsentAnswer { None = 0, Accepted = 1, Declined = 2 };

// "none", "accepted", "declined".
const char* ConsentAnswerName(ConsentAnswer answer);

}  // namespace sdk::consent
