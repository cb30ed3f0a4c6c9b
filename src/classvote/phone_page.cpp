#include "classvote/phone_page.h"

namespace tallerion::classvote {

// The game's own colours: black ground, orange letters, white text, the blue of the question
// frame, and the player's choice in the colour of a marked option. Every text from the game is
// set through textContent, never as markup.
const std::string& PhonePage() {
  static const std::string page = R"PAGE(<!DOCTYPE html>
<html lang="hu">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tallerion – szavazás</title>
<style>
  html, body { margin: 0; background: #000; color: #fff;
    font-family: system-ui, sans-serif; font-size: 18px; }
  main { display: flex; flex-direction: column; min-height: 100vh; box-sizing: border-box;
    padding: 12px; gap: 12px; max-width: 560px; margin: 0 auto; }
  h1 { margin: 0; font-size: 16px; color: #ff8000; font-weight: bold; }
  #question { font-size: 20px; line-height: 1.3; color: #fff; min-height: 1em; }
  #info { font-size: 16px; color: #c8c8ff; min-height: 1.3em; }
  #note { font-size: 16px; min-height: 1.3em; color: #ffd24a; }
  #waiting { margin: auto 0; text-align: center; font-size: 20px; line-height: 1.4; }
  #options { display: flex; flex-direction: column; gap: 12px; margin-top: auto; }
  button { display: flex; align-items: center; gap: 14px; width: 100%; min-height: 72px;
    padding: 10px 14px; border: 3px solid #4040ff; border-radius: 36px; background: #000;
    color: #fff; font: inherit; font-size: 20px; text-align: left; cursor: pointer;
    touch-action: manipulation; }
  button .letter { color: #ff8000; font-weight: bold; font-size: 28px; min-width: 1.2em; }
  button.chosen { background: #e4882d; border-color: #fff; color: #000; }
  button.chosen .letter { color: #000; }
  button:disabled { opacity: 0.5; }
  [hidden] { display: none !important; }
</style>
</head>
<body>
<main>
  <h1>Tallerion – a közönség szavaz</h1>
  <div id="waiting">Várd meg, amíg a játékos a közönséghez fordul:<br>akkor itt szavazhatsz.</div>
  <div id="question" hidden></div>
  <div id="info" hidden></div>
  <div id="note"></div>
  <div id="options"></div>
</main>
<script>
"use strict";
const letters = ["A", "B", "C", "D"];
const el = (id) => document.getElementById(id);
let poll = null;      // the poll on screen
let chosen = null;    // this phone's vote in it
let closedPoll = null;

function show(state) {
  const open = state.poll !== null;
  el("waiting").hidden = open;
  el("question").hidden = !open;
  el("info").hidden = !open;
  if (!open) {
    if (poll !== null && poll !== closedPoll)
      el("note").textContent = "A szavazás lezárult." +
          (chosen ? " Szavazatod: " + chosen + "." : "");
    poll = null;
    chosen = null;
    el("options").replaceChildren();
    return;
  }
  if (state.poll !== poll) {
    poll = state.poll;
    chosen = null;
    el("note").textContent = "";
    el("question").textContent = state.question;
    const buttons = [];
    for (const letter of letters) {
      if (!(letter in state.options)) continue;
      const button = document.createElement("button");
      button.type = "button";
      button.dataset.letter = letter;
      const mark = document.createElement("span");
      mark.className = "letter";
      mark.textContent = letter + ":";
      const text = document.createElement("span");
      text.textContent = state.options[letter];
      button.append(mark, text);
      button.addEventListener("click", () => vote(state.poll, letter));
      buttons.push(button);
    }
    el("options").replaceChildren(...buttons);
  }
  el("info").textContent = "Még " + state.seconds_left + " mp · " + state.voted + " / " +
      state.joined + " telefon szavazott";
}

function mark() {
  for (const button of el("options").children)
    button.classList.toggle("chosen", button.dataset.letter === chosen);
}

async function vote(number, letter) {
  try {
    const answer = await fetch("vote", {
      method: "POST",
      headers: { "Content-Type": "application/x-www-form-urlencoded" },
      body: "poll=" + number + "&answer=" + letter,
    });
    if (answer.status === 204) {
      chosen = letter;
      mark();
      el("note").textContent = "Szavazatod: " + letter +
          ". Amíg tart a szavazás, megváltoztathatod.";
    } else if (answer.status === 409) {
      closedPoll = number;
      el("note").textContent = "Ez a szavazás már lezárult, a szavazatod nem számít.";
      for (const button of el("options").children) button.disabled = true;
    } else if (answer.status === 429) {
      el("note").textContent = "Túl sűrűn: várj egy pillanatot, aztán szavazz újra.";
    } else {
      el("note").textContent = "A szavazat nem ment át. Töltsd be újra az oldalt.";
    }
  } catch (e) {
    el("note").textContent = "Nincs kapcsolat a játékkal.";
  }
}

async function look() {
  try {
    const answer = await fetch("state", { cache: "no-store" });
    if (answer.ok) show(await answer.json());
  } catch (e) {
    // The game may have ended or the network dropped: the next look tries again.
  }
  setTimeout(look, 500);
}
look();
</script>
</body>
</html>
)PAGE";
  return page;
}

const std::string& FullRoomPage() {
  static const std::string page = R"PAGE(<!DOCTYPE html>
<html lang="hu">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tallerion – szavazás</title>
<style>body { background: #000; color: #fff; font-family: system-ui, sans-serif;
font-size: 20px; padding: 16px; }</style></head>
<body><p>Ehhez a játékhoz már 200 telefon csatlakozott: több nem fér be.</p></body>
</html>
)PAGE";
  return page;
}

}  // namespace tallerion::classvote
