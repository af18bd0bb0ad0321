#include "platform/App.h"
#include "scenes/GameScenes.h"

int main() {
    App app({.Title = "Contrail"}, "/tmp/contrail");
    LaunchGame();
    app.Run();
}
