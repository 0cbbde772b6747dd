# Writes the expected reports of the NONORTHO cases from R. The two-way
# tables come from tapply(); the sums of squares from anova(lm()): y ~ A * B
# gives A uncorrected, B corrected and the interaction, y ~ B * A the other
# two, the residual line the within-cell line; F(I) = MS / MS(interaction)
# with pf(). The corrected means are the fitting of constants the report
# prescribes (row and column effects back and forth until the column effects
# change by no more than l/100 in a pass), written out below; their sums of
# squares are checked against anova() and their differences against
# coef(lm(y ~ A + B)) to the tolerance of that iteration. Run from the
# repository root:
#   Rscript tests/e2e/nonortho/expected_reports.R
source("tests/e2e/stat/read_tab.R")
source("tests/e2e/half_away.R")

fit_constants <- function(n, ybar, mu) {
  rn <- rowSums(n); cn <- colSums(n)
  rows <- which(rn > 0); cols <- which(cn > 0)
  tot <- n * ifelse(is.na(ybar), 0, ybar)
  d <- rowSums(tot) / rn - mu; e <- colSums(tot) / cn - mu
  s <- max(abs(c(d[rows], e[cols])))
  tol <- length(cols) / 100 * min(1, s)
  beta <- ifelse(cn > 0, e, 0); alpha <- rep(0, nrow(n))
  repeat {
    alpha[rows] <- d[rows] - (n %*% beta)[rows] / rn[rows]
    nb <- e[cols] - (t(n) %*% alpha)[cols] / cn[cols]
    change <- sum(abs(beta[cols] - nb)); beta[cols] <- nb
    if (change <= tol) break
  }
  ssi <- sum((n * (ybar - outer(alpha, beta, "+") - mu)^2)[n > 0])
  list(d = d, e = e, alpha = alpha, beta = beta, ssi = ssi)
}

table_text <- function(kind, g1, g2, lo1, lo2, n, tot) {
  head <- c(frequency = "\n          TABLE OF FREQUENCY\n          ------------------",
            sums = "\n          TABLE OF SUMS\n          -------------",
            means = "\n          TABLE OF MEANS\n          --------------")[[kind]]
  cell <- function(k, t) {
    if (kind == "frequency") sprintf("%10d", as.integer(k))
    else if (kind == "sums") hsprintf("%10.2f", t)
    else if (k > 0) hsprintf("%10.2f", t / k) else strrep(" ", 10)
  }
  cols <- which(colSums(n) > 0); rows <- which(rowSums(n) > 0)
  o <- head
  blocks <- split(cols, ceiling(seq_along(cols) / 7))
  for (bi in seq_along(blocks)) {
    bl <- blocks[[bi]]; last <- bi == length(blocks)
    o <- paste0(o, sprintf("\n\n  Var %d", g1), strrep(" ", 4 * length(bl) + 4), sprintf("Var %d\n", g2), "       ",
                paste(sprintf("%10d", lo2 + bl - 1), collapse = ""))
    if (last) o <- paste0(o, c(frequency = "     Total", sums = "       Sum", means = "      Mean")[[kind]])
    o <- paste0(o, "\n  ", strrep("-", 75), "\n")
    for (i in rows) {
      o <- paste0(o, sprintf("  %5d", lo1 + i - 1), paste(mapply(cell, n[i, bl], tot[i, bl]), collapse = ""))
      if (last) o <- paste0(o, cell(sum(n[i, ]), sum(tot[i, ])))
      o <- paste0(o, "\n")
    }
    o <- paste0(o, "  ", strrep("-", 75), "\n", if (kind == "means") "  Mean " else "  Total",
                paste(mapply(cell, colSums(n)[bl], colSums(tot)[bl]), collapse = ""))
    if (last) o <- paste0(o, cell(sum(n), sum(tot)), "\n\n")
  }
  o
}

fp <- function(f, df1, df2) if (f >= 1) hsprintf("%7.3f", pf(f, df1, df2, lower.tail = FALSE)) else ""

nonortho_report <- function(tab, first, last, g1, lo1, hi1, g2, lo2, hi2, resp, store = TRUE, tables = c("frequency", "sums", "means"),
                            name = "DATA") {
  o <- sprintf("\n          Data file : \016%s\024\n", name)
  o <- paste0(o, sprintf("          Title : %s\n\n", tab$title), "          Function : NONORTHO\n",
              sprintf("          Data case no. %d to %d\n\n", first, last),
              sprintf("          Two-way tables grouped over the variables %d and %d\n\n", g1, g2),
              sprintf("        %3d %s\n", g1, tab$vars[[g1]]$desc), sprintf("             with values from %d to %d\n", lo1, hi1),
              sprintf("        %3d %s\n", g2, tab$vars[[g2]]$desc), sprintf("             with values from %d to %d\n\n", lo2, hi2))
  a <- hi1 - lo1 + 1; b <- hi2 - lo2 + 1
  x1 <- trunc(tab$cols[[g1]][first:last]); x2 <- trunc(tab$cols[[g2]][first:last])
  use <- !is.na(x1) & !is.na(x2) & x1 >= lo1 & x1 <= hi1 & x2 >= lo2 & x2 <= hi2
  stored <- list()
  for (v in resp) {
    y <- tab$cols[[v]][first:last]
    ok <- use & !is.na(y)
    A <- factor(x1[ok], levels = lo1:hi1); B <- factor(x2[ok], levels = lo2:hi2); yy <- y[ok]
    n <- table(A, B); n <- matrix(as.integer(n), a, b)
    tot <- tapply(yy, list(A, B), sum); tot[is.na(tot)] <- 0
    ybar <- tot / n; ybar[n == 0] <- NA
    o <- paste0(o, sprintf("          Variable %3d\n", v), sprintf("          %s\n\n", tab$vars[[v]]$desc))
    for (k in tables) o <- paste0(o, table_text(k, g1, g2, lo1, lo2, n, tot))
    N <- length(yy); mu <- mean(yy); cells <- sum(n > 0)
    A <- droplevels(A); B <- droplevels(B)
    ab <- anova(lm(yy ~ A * B)); ba <- anova(lm(yy ~ B * A))
    h <- nlevels(A); l <- nlevels(B)
    ssw <- ab["Residuals", "Sum Sq"]; dfw <- N - cells; msw <- ssw / dfw
    sst <- sum((yy - mu)^2); ssbetween <- sst - ssw
    fc <- fit_constants(n, ybar, mu)
    dfi <- cells - h - l + 1
    ssi <- ab["A:B", "Sum Sq"]
    stopifnot(abs(fc$ssi - ssi) < 0.01 * sst / 100)
    ssa <- ab["A", "Sum Sq"]; ssb <- ba["B", "Sum Sq"]
    # The report's corrected lines use the iteration's interaction.
    ssac <- ssbetween - ssb - fc$ssi; ssbc <- ssbetween - ssa - fc$ssi
    msi <- fc$ssi / dfi
    o <- paste0(o, "\n                                    ANOVA TABLE\n",
                "\n                  DF             SS            MS    F(W)     P%    F(I)     P%\n",
                " ", strrep("-", 78), "\n", hsprintf(" TOTAL        %6d %14.3f\n", N - 1, sst))
    if (cells != N) {
      msb <- ssbetween / (cells - 1); f <- msb / msw
      o <- paste0(o, hsprintf(" BETWEEN      %6d %14.3f   %11.3f%8.2f", cells - 1, ssbetween, msb, f), fp(f, cells - 1, dfw), "\n",
                  hsprintf(" WITHIN       %6d %14.3f   %11.3f\n", dfw, ssw, msw))
    }
    o <- paste0(o, hsprintf(" Var%3d uncor. %5d %14.3f   %11.3f\n", g1, h - 1, ssa, ssa / (h - 1)),
                hsprintf(" Var%3d uncor. %5d %14.3f   %11.3f\n", g2, l - 1, ssb, ssb / (l - 1)))
    for (k in 1:2) {
      g <- c(g1, g2)[k]; df <- c(h, l)[k] - 1; ss <- c(ssac, ssbc)[k]; ms <- ss / df
      o <- paste0(o, hsprintf(" Var%3d cor.   %5d %14.3f   %11.3f", g, df, ss, ms))
      if (cells != N) { f <- ms / msw; p <- fp(f, df, dfw); o <- paste0(o, hsprintf("%8.2f", f), if (nzchar(p)) p else strrep(" ", 7)) }
      else o <- paste0(o, strrep(" ", 15))
      if (dfi > 0) { f <- ms / msi; o <- paste0(o, hsprintf("%8.2f", f), fp(f, df, dfi)) }
      o <- paste0(o, "\n")
    }
    o <- paste0(o, hsprintf(" Interaction   %5d %14.3f   %11.3f", dfi, fc$ssi, if (dfi > 0) msi else 0))
    if (cells != N && dfi > 0) { f <- msi / msw; o <- paste0(o, hsprintf("%8.2f", f), fp(f, dfi, dfw)) }
    o <- paste0(o, "\n ", strrep("-", 78), "\n")
    # The corrected effects against least squares: the differences of the
    # fitted constants are those of coef(lm(y ~ A + B)) within the iteration's tolerance.
    cf <- coef(lm(yy ~ A + B))
    rows <- which(rowSums(n) > 0); cols <- which(colSums(n) > 0)
    stopifnot(max(abs((fc$alpha[rows] - fc$alpha[rows[1]])[-1] - cf[grep("^A", names(cf))])) < 0.05,
              max(abs((fc$beta[cols] - fc$beta[cols[1]])[-1] - cf[grep("^B", names(cf))])) < 0.05)
    lm_ <- function(g, lo, nn, unc, cor) {
      s <- paste0(sprintf("\n\n          MEANS FOR VAR %3d FOR EACH LEVEL OF VAR %3d\n\n", v, g),
                  "           Level              Uncorrected      Corrected\n",
                  "          Number   Frequency         Mean           Mean\n",
                  "          ", strrep("-", 46), "\n")
      for (k in which(nn > 0))
        s <- paste0(s, sprintf("             %3d", lo + k - 1), sprintf("    %8d", nn[k]),
                    hsprintf(" %12.3f", unc[k] + mu), hsprintf(" %14.3f\n", cor[k] + mu))
      paste0(s, "          ", strrep("-", 46), "\n")
    }
    o <- paste0(o, lm_(g1, lo1, rowSums(n), fc$d, fc$alpha), lm_(g2, lo2, colSums(n), fc$e, fc$beta))
    stored[[length(stored) + 1]] <- ifelse(colSums(n) > 0, fc$beta + mu, NA)
  }
  if (store) o <- paste0(o, sprintf("\n%d case(s) of data have been transferred\n", b))
  list(text = paste0(o, "\014"), stored = stored)
}

case <- function(dir, ...) {
  tab <- read_tab(file.path("tests/e2e/nonortho", dir, "data.tab"))
  dir.create(file.path("tests/e2e/nonortho", dir, "expected"), showWarnings = FALSE)
  r <- nonortho_report(tab, ...)
  write_report(r$text, file.path("tests/e2e/nonortho", dir, "expected", "REPORT.TXT"))
  # The stored means for expected_files.py, one line per level of B.
  if (length(r$stored)) write.table(do.call(cbind, r$stored), file.path("tests/e2e/nonortho", dir, "stored.txt"),
                                    row.names = FALSE, col.names = FALSE)
}

case("unbalanced", first = 1, last = 15, g1 = 1, lo1 = 1, hi1 = 3, g2 = 2, lo2 = 1, hi2 = 3, resp = c(3, 4))
case("one_per_cell", first = 1, last = 26, g1 = 1, lo1 = 1, hi1 = 3, g2 = 2, lo2 = 1, hi2 = 9, resp = 3,
     tables = "means")
