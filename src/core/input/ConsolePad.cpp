/*
 * Registers four behaviour types, passing no field builder for any.
 */
#include "core/input/ConsolePad.h"

ENG_REGISTER(NPad, void, nullptr)
ENG_REGISTER(GamepadVibration, void, nullptr)
ENG_REGISTER(HidVibrationSimple, void, nullptr)
ENG_REGISTER(vibration, void, nullptr)
