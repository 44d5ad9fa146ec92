#pragma once

namespace Zelk::Service {

// Reads the services' configuration assets (the remote-parameter asset and the ads configuration)
// from the asset files and registers them in the application's resources under their names.
// A bad file throws engine::DataError, so the game does not start on broken data.
class ServiceAssets {
  public:
    static void Register();
};

}  // namespace Zelk::Service
