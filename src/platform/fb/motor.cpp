#include "platform/fb/motor.h"

#include <ibase.h>

namespace fb {

bool encerraMotor(unsigned esperaMs)
{
    // The reason tells the shutdown callbacks (see sinais.cpp) that the program itself is ending.
    return fb_shutdown(esperaMs, fb_shutrsn_app_stopped) == 0;
}

} // namespace fb
