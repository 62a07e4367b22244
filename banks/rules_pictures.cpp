// SCAFFOLD: replaced by the three real pictures.
#include "rules_pictures.h"

const RulesPicture& radix_quiz_1_rules_picture() { static const RulesPicture p{}; return p; }
const RulesPicture& radix_quiz_2_rules_picture() { static const RulesPicture p{}; return p; }
const RulesPicture& radix_quiz_3_rules_picture() { static const RulesPicture p{}; return p; }
