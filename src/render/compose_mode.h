#pragma once

namespace ostrel {

enum class ComposeMode {
    Full,         // background and every element drawn again, then the buttons, then the push
    ButtonsOnly,  // the buttons drawn again over the last frame, then the push
};

}  // namespace ostrel
