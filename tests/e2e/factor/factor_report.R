# FACTOR's report laid out from an analysis worked out in R: sequential sums
# of squares of lm() with the terms in the model's order (equal to the strata
# of aov() with Error() for balanced data; checked where a case says so),
# means from tapply(), F against the nearest error term below each effect,
# pf() for probabilities, s = sqrt(MSe / l). Numbers are rounded half away
# from zero before sprintf, as the program's formatter does.
source("tests/e2e/stat/read_tab.R")

rnd <- function(x, d) sign(x) * floor(abs(x) * 10^d + 0.5 + 1e-9) / 10^d
f3 <- function(w, x) sprintf(paste0("%", w, ".3f"), rnd(x, 3))
f4 <- function(w, x) sprintf(paste0("%", w, ".4f"), rnd(x, 4))
rule <- function(n) paste0(strrep("-", n), "\n")

# factors: list of list(var, lo, hi, name); terms: list of list(k, name),
# k negative for error terms, the last one all factors. estimates: named by
# the row (case) whose empty response is filled, in cell order.
factor_report <- function(tab, design, lines, factors, terms, responses, estimates = list(),
                          first = 1, last = tab$n, name = "DATA", check = NULL) {
  nf <- length(factors)
  strips <- design %in% c(31, 32)
  o <- sprintf("     Data file:  \016%s\024\n", name)
  o <- paste0(o, sprintf("     Title:      %s\n", tab$title),
              sprintf("\n     Function: FACTOR %s\n\n     Experiment Model Number %d:\n", "", design))
  o <- paste0(o, if (design == 35) "          (Custom Design)\n" else sprintf("          %s\n          %s\n", lines[1], lines[2]))
  o <- paste0(o, sprintf("     Data case no. %d to %d.\n", first, last), "\n     Factorial ANOVA for the factors:\n")
  for (f in factors)
    o <- paste0(o, sprintf("          %s (Var %d: %s) with values from %d to %d\n", f$name, f$var,
                           tab$vars[[f$var]]$desc, f$lo, f$hi))
  rows <- first:last
  fac <- lapply(factors, function(f) factor(tab$cols[[f$var]][rows], levels = f$lo:f$hi))
  names(fac) <- paste0("F", seq_len(nf))
  N <- prod(sapply(factors, function(f) f$hi - f$lo + 1))
  stopifnot(length(rows) == N)
  for (ri in seq_along(responses)) {
    v <- responses[ri]
    y <- tab$cols[[v]][rows]
    m <- 0
    if (!is.null(estimates[[as.character(v)]])) {
      e <- estimates[[as.character(v)]]
      for (r in names(e)) { y[as.integer(r) - first + 1] <- e[[r]]; m <- m + 1 }
    }
    stopifnot(!any(is.na(y)))
    d <- data.frame(fac, y = y)
    bits <- function(k) which(bitwAnd(abs(k), 2^(0:(nf - 1))) > 0)
    rterm <- function(k) paste(names(fac)[bits(k)], collapse = ":")
    ks <- sapply(terms, function(t) t$k)
    S <- length(ks)
    fit <- lm(terms(as.formula(paste("y ~", paste(sapply(ks[-S], rterm), collapse = " + "))), keep.order = TRUE), data = d)
    a <- anova(fit)
    ss <- c(a$`Sum Sq`[-nrow(a)], a$`Sum Sq`[nrow(a)])
    df <- c(a$Df[-nrow(a)], a$Df[nrow(a)])
    stopifnot(length(ss) == S)
    df[S] <- df[S] - m
    ms <- ifelse(df > 0, ss / df, NA)
    l <- sapply(ks, function(k) N / prod(sapply(factors[bits(k)], function(f) f$hi - f$lo + 1)))
    if (!is.null(check)) check(d, ss, df)
    Tt <- sum(y)
    if (ri > 1) o <- paste0(o, "\n\n\n", strrep("=", 77))
    o <- paste0(o, "\n\n\n", sprintf("\n\n     Variable %d: %s\n\n", v, tab$vars[[v]]$desc),
                sprintf("     Grand Mean = %s   Grand Sum = %s   Total Count = %d\n\n\n",
                        sprintf("%.3f", rnd(Tt / N, 3)), sprintf("%.3f", rnd(Tt, 3)), N - m))
    o <- paste0(o, "                   T A B L E   O F   M E A N S\n\n     ",
                paste(sprintf("%3d ", sapply(factors, function(f) f$var)), collapse = ""),
                sprintf("     %10d              Total\n     ", v), rule(nf * 6 + 37))
    for (i in seq_len(S)) {
      k <- ks[i]
      if (k < 0) next
      b <- bits(k)
      key <- interaction(fac[b], lex.order = TRUE, drop = FALSE)
      tot <- tapply(y, key, sum)
      lev <- expand.grid(rev(lapply(factors[b], function(f) f$lo:f$hi)))[, rev(seq_along(b)), drop = FALSE]
      for (j in seq_along(tot)) {
        cells <- sapply(seq_len(nf), function(fi) if (fi %in% b) sprintf("%3d ", lev[j, match(fi, b)]) else "  * ")
        o <- paste0(o, "     ", paste(cells, collapse = ""), f3(19, tot[j] / l[i]), " ", f3(17, tot[j]), "\n")
      }
      o <- paste0(o, "     ", rule(nf * 6 + 37))
    }
    o <- paste0(o, "\n\n\n\n")
    if (m > 0)
      o <- paste0(o, sprintf("        Because there w%s %d missing value%s, %d has been subtracted\n",
                             if (m == 1) "as" else "ere", m, if (m == 1) "" else "s", m),
                  "                    from the DF of the final error term.\n\n\n")
    if (design == 35) {
      o <- paste0(o, "\n     Factor Chart for the ANOVA:\n")
      for (f in factors) o <- paste0(o, sprintf("          %s:   %s\n", f$name, tab$vars[[f$var]]$desc))
      o <- paste0(o, "\n\n")
    }
    o <- paste0(o, "          A N A L Y S I S   O F   V A R I A N C E   T A B L E\n\n",
                "  K                 Degrees of   Sum of         Mean          F\n",
                "Value    Source       Freedom    Squares       Square       Value     Prob\n", rule(77))
    err <- S
    fv <- rep(NA, S); sv <- rep(NA, S)
    for (i in rev(seq_len(S - 1))) {
      if (ks[i] < 0) { err <- i; next }
      if (is.na(ms[err])) next
      fv[i] <- if (ms[err] == 0) 0 else ms[i] / ms[err]
      sv[i] <- sqrt(ms[err] / l[i])
      attr(fv, paste0("df", i)) <- df[err]
    }
    for (i in seq_len(S)) {
      head <- if (strips) sprintf("%3d %-19.19s %3d", ks[i], substr(terms[[i]]$name, 1, 19), df[i])
              else sprintf("%3d     %-13.13s  %3d", ks[i], substr(terms[[i]]$name, 1, 13), df[i])
      o <- paste0(o, head, " ", f3(13, ss[i]))
      if (!is.na(ms[i])) o <- paste0(o, " ", f3(13, ms[i]))
      if (ks[i] > 0 && !is.na(fv[i]) && !is.na(ms[i])) {
        o <- paste0(o, " ", f4(11, fv[i]))
        if (fv[i] > 1) o <- paste0(o, " ", f4(8, pf(fv[i], df[i], attr(fv, paste0("df", i)), lower.tail = FALSE)))
      }
      o <- paste0(o, "\n")
    }
    o <- paste0(o, rule(77),
                if (strips) sprintf("    Total               %3d %s\n", sum(df), f3(13, sum(ss)))
                else sprintf("        Total          %3d %s\n", sum(df), f3(13, sum(ss))), rule(77))
    o <- paste0(o, if (!is.na(ms[S]) && Tt != 0) sprintf("\n\n     Coefficient of Variation: %s%%\n\n",
                                                          sprintf("%.2f", rnd(100 * sqrt(ms[S]) * N / Tt, 2)))
                else "\n\n     Coefficient of Variation:\n\n")
    for (i in seq_len(S)) {
      if (ks[i] < 0) next
      o <- paste0(o, sprintf("     s_ for means group %d: %s       Number of Observations: %d\n      y\n\n", ks[i],
                             if (is.na(sv[i])) strrep(" ", 10) else f4(10, sv[i]), l[i]))
    }
  }
  paste0(o, "\014")
}
