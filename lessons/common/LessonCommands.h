#pragma once

class LessonWindow;

// The handlers that every lesson window runs the same way.
namespace lessons {

// "Начать тест": unloads the clip, shows the test intro screen and hides
// the lesson window, which keeps all its state until the test hands back.
void StartFinalTest(LessonWindow& window);

} // namespace lessons
