# The demo's loads and databases, for the scripts that run the program on them (bench.sh and
# same-bytes.sh): sourced, with `here` the checkout and `pasta` the folder the demos are kept in.

# The court's reference tables and the exercise's own files, as the form reads them.
aplic="$here/db/demo/aplic"
# name|load type|month|send date (the immediate send's; @ANO@ the exercise)
declare -A definicao=(
  [planejamento]="PEÇAS DE PLANEJAMENTO|00|"
  [inicial]="CARGA INICIAL|00|"
  [mensal01]="CARGA MENSAL|01|"
  [mensal12]="CARGA MENSAL|12|"
  [imediato]="CARGA DE ENVIO IMEDIATO|00|10.03.@ANO@"
  [contrato]="CONTRATO E CONVENIO|03|"
  [patrimonio]="PATRIMONIO|04|"
  [encerramento]="ENCERRAMENTO|13|"
)

# The demo of exercise $1 at scale $2, built when missing or older than the scripts;
# prints its exercise database.
base_demo() {
  local ano="$1" n="$2" demo
  if [ "$ano" = 2026 ]; then demo="$pasta/demo$n"; else demo="$pasta/demo${ano}_$n"; fi
  local base="$demo/ZEVA_8/ARQ$ano/ZEVA$ano.FDB"
  if [ -f "$base" ] && [ -n "$(find "$here/db/schema" "$here/db/demo" -type f -newer "$base" -print -quit)" ]; then
    echo "A base ${ano} ${n}x é anterior aos scripts da demonstração: será criada de novo." >&2
    rm -f "$base"
  fi
  if [ ! -f "$base" ]; then
    echo "Criando a base ${ano} ${n}x em $demo ..." >&2
    local inicio=$SECONDS
    bash "$here/scripts/demo-db.sh" --ano "$ano" --escala "$n" "$demo" >&2
    echo "Base ${ano} ${n}x criada em $(( SECONDS - inicio )) s." >&2
  fi
  echo "$base"
}

# The arguments of orvek_gerar, into the array `args`, for load $3 of exercise $2 on the
# database $1 (a copy of the demo's database $4, whose folder holds the exercise's own files),
# writing the files into folder $5.
argumentos_carga() {
  local copia="$1" ano="$2" carga="$3" base="$4" saida="$5" tipo mes data
  IFS='|' read -r tipo mes data <<< "${definicao[$carga]}"
  data="${data//@ANO@/$ano}"
  args=(--banco "$copia" --ano "$ano" --tipo "$tipo" --entidade 1 --mes "$mes" --particao 1
        --saida "$saida" --todos --opcao GerarSemRegistros=S --opcao GerarAssinatura=S
        --aplic "$aplic" --dados "$(dirname "$base")")
  if [ -n "$data" ]; then args+=(--dtemp "$data"); fi
}
