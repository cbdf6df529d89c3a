#!/usr/bin/env bash
# Every relative link and image in the repository's Markdown files names a file that exists, and
# a link's anchor names a heading of that file (lower case, punctuation dropped, spaces as
# hyphens), so that the documents still lead to each other after a file or a heading moves.
#   doc_links_test.sh SOURCE_DIR
set -uo pipefail
root=$1
anchors() {  # the anchors of a Markdown file's headings, outside code blocks
  awk '/^```/ {block = !block; next} !block && /^#+ / {sub(/^#+ +/, ""); print}' "$1" |
    tr '[:upper:]' '[:lower:]' | sed 's/[^[:alnum:]_ -]//g; s/ /-/g'
}
links=0 broken=0
while IFS= read -r -d '' file; do
  dir=$(dirname "$file")
  while IFS= read -r link; do
    [[ $link =~ ^[a-z]+: ]] && continue
    links=$((links + 1))
    target=${link%%#*} anchor=
    [[ $link == *#* ]] && anchor=${link#*#}
    path=$file
    [ -n "$target" ] && path=$dir/$target
    if [ ! -e "$path" ]; then
      echo "${file#"$root"/}: $link: no such file"; broken=$((broken + 1))
    elif [ -n "$anchor" ] && ! anchors "$path" | grep -qxF -- "$anchor"; then
      echo "${file#"$root"/}: $link: no such heading"; broken=$((broken + 1))
    fi
  done < <(grep -oE '\]\([^) ]+\)|<img src="[^"]+"' "$file" | sed -E 's/^\]\(//; s/\)$//; s/^<img src="//; s/"$//')
done < <(find "$root" \( -name '.*' -o -name 'build*' \) -prune -o -name '*.md' -print0)
echo "$links links, $broken broken"
[ "$links" -gt 0 ] && [ "$broken" -eq 0 ]
