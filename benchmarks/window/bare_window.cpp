// The least that a program can do with SDL, as a yardstick for the game: one window, cleared until it is told to end.

#include <SDL2/SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  constexpr int kFrameMilliseconds = 16;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(std::atoi(argv[1]), std::atoi(argv[2]), 0, &window, &renderer) != 0) {
    SDL_Log("usage: tovanji-bare-window WIDTH HEIGHT, on a display. %s", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  while (!SDL_QuitRequested()) {
    SDL_SetRenderDrawColor(renderer, 0, 128, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(kFrameMilliseconds);
  }
  SDL_Quit();
}
