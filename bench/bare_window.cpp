// The reference for the start-up benchmark: a bare SDL full-screen window that clears once
// and then sits until it is killed.
#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        desktop.w, desktop.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (window == nullptr)
    return 1;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 40, 40, 90));
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0) {
    if (event.type == SDL_QUIT)
      break;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
