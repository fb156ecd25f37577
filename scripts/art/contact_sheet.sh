#!/usr/bin/env bash
# Makes the contact sheets under docs/contact-sheet/: every screen as the
# runner's `shot` draws it, the heroine in a grid of looks, and each cast
# member's emotions (both drawn by the game's renderer). Run it when the art
# or the screens change, and look at the pictures.
#
#   bash scripts/art/contact_sheet.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/build.sh --target velmora --target velmora-art >/dev/null
build="${VELMORA_BUILD_DIR:-build}"
velmora="$build/apps/velmora"
art="$build/apps/velmora-art"
out=docs/contact-sheet
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# ---- Screens ------------------------------------------------------------------------------
shots=()
shoot() {  # NAME SCREEN SCRIPT-LINES...
  local name=$1 screen=$2
  shift 2
  printf '%s\n' "$@" "shot $work/$name.png" > "$work/$name.script"
  rm -rf "$work/data-$name"
  "$velmora" script "$work/$name.script" --start "$screen" --data "$work/data-$name" \
    --size 540x960 >/dev/null 2>&1 || true
  if [ -f "$work/$name.png" ]; then shots+=("$work/$name.png"); else echo "no shot of $name" >&2; fi
}
next() { printf '%s\n' "wait 1.2" "try-tap Canvas/Panel/Talk/ButtonEOL" "wait 0.3" \
  "try-tap Canvas/Panel/Talk/ButtonNext"; }
steps() { for _ in $(seq 1 "$1"); do next; done; }

shoot 01-language MainMenu "wait 1"
shoot 01-name MainMenu "wait 1" "tap Canvas/StartLanguage/ButtonOK" "wait 1.5"
shoot 01-main-menu MainMenu "wait 1" "tap Canvas/StartLanguage/ButtonOK" "wait 1.5" \
  "type Canvas/InsertName/Card/NameInput Mira" "try-tap Canvas/InsertName/Card/ButtonOK" "wait 1.5"
menu=("wait 1" "tap Canvas/StartLanguage/ButtonOK" "wait 1.5" "type Canvas/InsertName/Card/NameInput Mira"
  "try-tap Canvas/InsertName/Card/ButtonOK" "wait 1.5" "try-tap Canvas/PopUp/Card/BtnCoinsClaim" "wait 1")
# A returning player's loading screen (the logo shows once a language is stored).
rm -f "$work/data-01-main-menu/velmora.lock"
printf 'wait 0.6\nshot %s\n' "$work/00-loading.png" | "$velmora" script - --start Loading \
  --data "$work/data-01-main-menu" --size 540x960 >/dev/null 2>&1 || true
if [ -f "$work/00-loading.png" ]; then shots=("$work/00-loading.png" "${shots[@]}"); fi
shoot 01-menu-arabic MainMenu "wait 1" "tap Canvas/StartLanguage/LanguageHolder/_ar" "wait 0.3" \
  "tap Canvas/StartLanguage/ButtonOK" "wait 1.5" "type Canvas/InsertName/Card/NameInput مايا" \
  "try-tap Canvas/InsertName/Card/ButtonOK" "wait 1.5" "try-tap Canvas/PopUp/Card/BtnCoinsClaim" "wait 1"
shoot 01-options MainMenu "${menu[@]}" "tap Canvas/MainMenu/Header/ButtonOptions" "wait 1"
shoot 01-quest MainMenu "${menu[@]}" "tap Canvas/MainMenu/QuestButton" "wait 1"
shoot 02-title-card Gameplay "until Port 8"
shoot 03-narration Gameplay "until Port 8" "wait 5"
shoot 04-thought Gameplay "until Port 8" "wait 5" "$(steps 1)" "wait 1.4"
shoot 05-dog-name Gameplay "until Port 8" "$(steps 5)" 'until "dog" 10' "wait 1"
shoot 06-dialogue Gameplay "until Port 8" "$(steps 5)" 'until "dog" 10' "wait 2" \
  "type Canvas/Panel/Talk/ActorHolder/Actor_DogName/NameEntry/InputField Biscuit" "$(steps 5)" "wait 1.5"
# Scene 2's first choice: past the dog's name and the wardrobe (its OK), then the answers.
editor_step() { next; echo "try-tap Canvas/Panel/ButtonOK"; }
shoot 06-choice Gameplay "until Port 8" "$(steps 5)" 'until "dog" 10' "wait 2" \
  "type Canvas/Panel/Talk/ActorHolder/Actor_DogName/NameEntry/InputField Biscuit" \
  "$(for _ in $(seq 1 40); do editor_step; done)" 'until "How does it feel" 5' "wait 1.5"
shoot 07-end-menu EndMenu "wait 1"
shoot 08-editor EditorCharacter "wait 1"
shoot 09-rating RatingScene "wait 1"
shoot 10-blog BlogScene "wait 1"
"$art" montage "$out/screens.png" 9 "${shots[@]}"

# ---- The heroine in a grid of looks -----------------------------------------------------
looks=(
  "hair=0 colour=1 skin=0 outfit=1" "hair=1 colour=4 skin=1 parts=0,0,1,1,0 colours=0,0,3,6,0"
  "hair=2 colour=2 hair2=6 skin=2 parts=1,0,0,0,0 colours=5,0,0,0,0" "hair=3 colour=0 skin=5 parts=0,1,3,0,1 colours=0,6,4,1,2"
  "hair=4 colour=7 skin=3 parts=4,0,0,0,0 colours=7,0,0,0,0" "hair=5 colour=5 skin=4 parts=0,3,2,3,2 colours=0,8,2,9,4"
  "hair=6 colour=3 skin=0 outfit=3 earrings=2" "hair=7 colour=3 skin=1 parts=2,0,0,0,0 colours=3,0,0,0,0 glasses=1"
  "hair=8 colour=8 skin=2 outfit=6 necklace=1" "hair=9 colour=6 skin=3 parts=0,0,0,4,0 colours=0,0,3,5,0 accessory=2"
  "hair=10 colour=1 skin=5 outfit=4 earrings=3" "hair=11 colour=4 skin=0 outfit=7 glasses=2"
)
files=()
bodies=()
for i in "${!looks[@]}"; do
  "$art" actor "$work/look$i.png" Me ${looks[$i]} scale=0.3
  files+=("$work/look$i.png")
done
"$art" montage "$out/heroine.png" 6 "${files[@]}"

# ---- Each cast member's emotions ---------------------------------------------------------
rows=()
for who in "Me:Neutral Smile Laugh Joy Silly Shocked Sad Determined Surprise Shy Fear Relief Upset Confused" \
           "Theo:Neutral Smile Laugh Joy Shocked Determined Angry Surprise Shy Relief Confused" \
           "Nadia:Neutral Smile Laugh Joy Silly Sad Spoiled Determined Angry" \
           "Ines:Neutral Smile Laugh Joy Silly Sad Cry Determined Shy" \
           "Felix:Neutral Smile Laugh Pissed Contempt"; do
  prefab=${who%%:*}
  files=()
  for emotion in ${who#*:}; do
    "$art" actor "$work/$prefab-$emotion.png" "$prefab" emotion="$emotion" face=0.5
    files+=("$work/$prefab-$emotion.png")
  done
  "$art" montage "$work/row-$prefab.png" 14 "${files[@]}"
  rows+=("$work/row-$prefab.png")
done
for variant in Theo_Coat Nadia_Party Ines_Apron Felix_Casual Theo Nadia Ines Felix; do
  "$art" actor "$work/body-$variant.png" "$variant" scale=0.22
  bodies+=("$work/body-$variant.png")
done
"$art" montage "$work/bodies.png" 8 "${bodies[@]}"
"$art" montage "$out/cast.png" 1 "${rows[@]}" "$work/bodies.png"
ls -la "$out"
