#include "engine/widgets/widget_types.h"

#include "engine/markup/component_types.h"
#include "engine/widgets/button.h"

namespace pennaro {

void AddWidgetTypes()
{
    ComponentTypes::Add<Button>("Button");
}

} // namespace pennaro
